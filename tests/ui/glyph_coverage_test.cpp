#include "shell_fixture.h"

#include "guide/justified_text.h"
#include "guide/text_format.h"
#include "glyph_atlas/fonts.h"
#include "glyph_atlas/glyph_coverage.h"
#include "ui/theme.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <imgui_internal.h>

#include <cstring>
#include <set>

namespace tessarel::testing {
namespace {

// Latin with diacritics, Greek, Cyrillic, Chinese, Japanese kana, Korean
// hangul and two emoji, as a note might hold them.
constexpr std::string_view many_scripts =
    "Crème brûlée, Łódź, Ærøskøbing. Καλημέρα κόσμε. Добрый день. 研究资助申请。"
    " ひらがな カタカナ. 안녕하세요. 🎉 🚀";

// A note drawn the two ways the editor draws user text: as a label and in a
// multi-line field, each asking for its glyphs first.
void draw_note(char* buffer, std::size_t size) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(1200, 700));
    ImGui::Begin("Note");
    label(many_scripts, true);
    request_glyphs(buffer);
    ImGui::InputTextMultiline("##note", buffer, size, ImVec2(pt(600), pt(120)));
    ImGui::End();
}

TEST(GlyphCoverage, TextOfManyScriptsShowsRealGlyphsFromTheNextFrame) {
    Driver driver;
    char buffer[512];
    std::strncpy(buffer, many_scripts.data(), sizeof buffer);
    driver.run_frame([&] { draw_note(buffer, sizeof buffer); });
    driver.run_frame([&] { draw_note(buffer, sizeof buffer); });
    ImFont* body = font(FontRole::Body);
    for (char32_t c : code_points(many_scripts)) {
        const ImFontGlyph* glyph = body->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(glyph, nullptr) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_NE(glyph, body->FallbackGlyph) << "U+" << std::hex << static_cast<unsigned>(c);
        if (c != U' ') EXPECT_TRUE(glyph->Visible) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    // Added emoji look like the interface's own: coloured, of the same size
    // and on the same line.
    const ImFontGlyph* own = body->FindGlyphNoFallback(U'📝');
    for (char32_t c : {U'🎉', U'🚀'}) {
        const ImFontGlyph* glyph = body->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(glyph, nullptr);
        EXPECT_TRUE(glyph->Colored);
        EXPECT_FLOAT_EQ(glyph->Y0, own->Y0);
        EXPECT_FLOAT_EQ(glyph->Y1, own->Y1);
        EXPECT_FLOAT_EQ(glyph->AdvanceX, own->AdvanceX);
    }
    // A Chinese glyph sits on the line like a Latin one: neither above the
    // line's top nor below its bottom.
    const ImFontGlyph* han = body->FindGlyphNoFallback(U'研');
    EXPECT_GE(han->Y0, 0.0f);
    EXPECT_LE(han->Y1, body->FontSize + 1.0f);
    EXPECT_GT(han->Y1, body->FindGlyphNoFallback(U'x')->Y1 - 1.0f);
}

// Scripts that only the search among the installed faces finds a face for
// (Noto's, from the packages the setup installs): their letters and marks
// show as real glyphs, not as the fallback glyph.
TEST(GlyphCoverage, ThaiAndDevanagariShowRealGlyphs) {
    Driver driver;
    const std::string shown = "ภาษาไทย नमस्ते दुनिया";
    const auto draw = [&] {
        ImGui::Begin("Note");
        label(shown, true);
        ImGui::End();
    };
    driver.run_frame(draw);
    driver.run_frame(draw);
    ImFont* body = font(FontRole::Body);
    for (char32_t c : code_points(shown)) {
        if (c == U' ') continue;
        const ImFontGlyph* glyph = body->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(glyph, nullptr) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_NE(glyph, body->FallbackGlyph) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_TRUE(glyph->Visible) << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

TEST(GlyphCoverage, GuideTextAsksInTheFontItIsDrawnIn) {
    Driver driver;
    const std::string shown = "Ἀρχή Пример 指南 ©";
    const auto draw = [&] {
        const GuideText text{shown, guide_text_format()};  // its font, fetched in the frame
        ImGui::Begin("Guide");
        guide_text_block(text);
        guide_text_line(text);
        ImGui::End();
    };
    driver.run_frame(draw);
    driver.run_frame(draw);
    for (char32_t c : code_points(shown))
        EXPECT_NE(font(FontRole::Size14)->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
            << "U+" << std::hex << static_cast<unsigned>(c);
}

TEST(GlyphCoverage, AFrameFullOfNewTextPublishesOneNewAtlas) {
    Driver driver;
    // Hundreds of code points no earlier frame asked for, in two fonts.
    std::string text;
    for (char32_t c = 0x5000; c < 0x5000 + 400; ++c) text += utf8(c);
    for (char32_t c = 0x1F600; c < 0x1F600 + 20; ++c) text += utf8(c);
    const std::uint64_t generation = driver.fonts().generation;
    const auto draw = [&] {
        ImGui::Begin("Project");
        label(text, true);
        styled_label(text, FontRole::Heading, true);
        ImGui::End();
    };
    for (int i = 0; i < 5; ++i) driver.run_frame(draw);
    EXPECT_EQ(driver.fonts().generation, generation + 1);
    ImFont* body = font(FontRole::Body);
    ImFont* heading = font(FontRole::Heading);
    for (char32_t c : code_points(text)) {
        EXPECT_NE(body->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr);
        EXPECT_NE(heading->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr);
    }
}

TEST(GlyphCoverage, CodePointsNoFaceHasCostNoRebuild) {
    Driver driver;
    const std::uint64_t generation = driver.fonts().generation;
    // Unassigned code points: no installed face has them.
    const std::string text = utf8(0x0378) + utf8(0x10FFFD);
    for (int i = 0; i < 4; ++i)
        driver.run_frame([&] {
            ImGui::Begin("Note");
            label(text);
            ImGui::End();
        });
    EXPECT_EQ(driver.fonts().generation, generation);
    EXPECT_TRUE(driver.fonts().requests.missing.empty());
}

TEST(GlyphCoverage, JoiningMarksTakeNoRoom) {
    Driver driver;
    // Heart with the emoji variation selector; family joined by zero-width joiners.
    const std::string heart = "\u2764\uFE0F";
    const std::string family = "👩\u200D👧";
    const auto draw = [&] {
        ImGui::Begin("Note");
        label(heart);
        label(family);
        ImGui::End();
    };
    driver.run_frame(draw);
    driver.run_frame(draw);
    ImFont* body = font(FontRole::Body);
    for (char32_t c : {U'\uFE0F', U'\u200D'}) {
        const ImFontGlyph* glyph = body->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(glyph, nullptr) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_FALSE(glyph->Visible);
        EXPECT_FLOAT_EQ(glyph->AdvanceX, 0.0f);
    }
    EXPECT_NE(body->FindGlyphNoFallback(U'👧'), nullptr);
}

// A font set of the test's own, built before the shell's driver needs it.
struct FreshFonts {
    FontSet fonts;
    FreshFonts() { EXPECT_TRUE(build_font_atlas(fonts, zoom_factor)); }
};

// Whatever the interface itself draws is in the atlas as built at start, in
// the font it is drawn in, so that the first frame needs no rebuild.
class StartAtlas : public FreshFonts, public ShellTest {
protected:
    StartAtlas() : ShellTest(ImVec2(1280.0f, 768.0f), fonts) {
        driver.draw = [this] {
            frame.requested_fullscreen.reset();
            frame.animating = false;
            shell_update(*app, frame);
            note_fallback_glyphs();
        };
    }

    // A glyph a font lacks is drawn as the font's fallback glyph, whoever
    // draws the text: the windows drawn this frame that show one.
    void note_fallback_glyphs() {
        std::vector<ImVec2> fallbacks;
        for (const ImFont* f : ImGui::GetIO().Fonts->Fonts)
            if (f->FallbackGlyph) fallbacks.emplace_back(f->FallbackGlyph->U0, f->FallbackGlyph->V0);
        for (const ImGuiWindow* window : driver.context()->Windows) {
            if (!window->Active) continue;
            for (const ImDrawVert& vertex : window->DrawList->VtxBuffer)
                for (const ImVec2& corner : fallbacks)
                    if (vertex.uv.x == corner.x && vertex.uv.y == corner.y) windows_with_fallback.insert(window->Name);
        }
    }

    std::set<std::string> windows_with_fallback;

    std::string shown_everywhere() {
        std::string shown;
        for (bool dark : {true, false}) {
            if (dark)
                ImGui::StyleColorsDark();
            else
                ImGui::StyleColorsLight();
            app->tab = ShellTab::Editor;
            driver.run_frames(2);
            shown += driver.drawn_text();
            for (const auto& [menu, submenu] :
                 {std::pair{"File", "Snapshots"}, std::pair{"View", ""}, std::pair{"About", "Version"}}) {
                open_menu(menu);
                shown += driver.drawn_text();
                if (*submenu) {
                    open_submenu(submenu);
                    shown += driver.drawn_text();
                }
                driver.press_key(ImGuiKey_Escape);
                driver.press_key(ImGuiKey_Escape);
            }
            app->tab = ShellTab::Guide;
            for (int page = 0; page < guide_page_count; ++page) {
                app->guide.page = static_cast<GuidePage>(page);
                driver.run_frames(2);
                shown += driver.drawn_text();
            }
        }
        return shown;
    }
};

TEST_F(StartAtlas, HoldsEveryGlyphTheInterfaceShowsInTheFontItIsShownIn) {
    const std::string shown = shown_everywhere();
    ASSERT_NE(shown.find("Guide"), std::string::npos);
    // A glyph a font lacked when the program's own text drawing asked for it
    // is noted in the requests.
    std::string listed;
    const auto& asked = fonts.requests.asked;
    for (std::size_t f = 0; f < asked.size(); ++f)
        for (std::size_t word = 0; word < asked[f].size(); ++word)
            for (int bit = 0; bit < 64; ++bit)
                if (asked[f][word] >> bit & 1u)
                    listed += "font " + std::to_string(f) + ": " + utf8(static_cast<char32_t>(word * 64 + bit)) + " ";
    EXPECT_TRUE(listed.empty()) << listed;
    for (const std::string& name : windows_with_fallback) ADD_FAILURE() << "a fallback glyph drawn in " << name;
    EXPECT_EQ(fonts.generation, 1u);
}

}  // namespace
}  // namespace tessarel::testing
