// What keeps text measures between frames keeps the atlas's generation with
// them: text laid out before an atlas is published is laid out again after
// it, with the new fonts' advances, and never with a font of an older
// generation (the sanitizer build sees a freed font used).

#include "driver.h"

#include "glyph_atlas/fonts.h"
#include "glyph_atlas/glyph_coverage.h"
#include "sections/layout_memory.h"
#include "support/field_rows.h"
#include "text_field/line_field.h"
#include "text_field/row_cache.h"
#include "text_field/text_engine.h"
#include "text_field/text_rows.h"
#include "text_field/wrapped_field.h"
#include "text_field/wrapped_label.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tessarel::testing {
namespace {

// A font set of the test's own, so that the letters below are not in its
// atlas yet, whatever other tests asked for.
struct FreshFonts {
    FontSet fonts;
    FreshFonts() { EXPECT_TRUE(build_font_atlas(fonts, zoom_factor)); }
};

constexpr int letters = 40;
constexpr const char* field_label = "##field";

// Each cache meets a narrow letter of its own that the start atlas lacks:
// drawn with the wide fallback glyph until the atlas grows, a line of them
// takes more than one row of a column that holds them in one row once their
// own glyph is in.
class FontGenerationTest : public FreshFonts, public ::testing::Test {
protected:
    FontGenerationTest() {
        driver.run_frame();
        const ImFont* body = font(FontRole::Body);
        column = static_cast<float>(letters) * body->FallbackAdvanceX * 0.75f;
    }

    // The window the cases draw in: its content is column wide.
    void in_column(const std::function<void()>& draw) {
        driver.draw = [this, draw] {
            const ImGuiStyle& style = ImGui::GetStyle();
            ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
            ImGui::SetNextWindowSize(ImVec2(column + 2.0f * style.WindowPadding.x, 600.0f));
            ImGui::Begin("column", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
            draw();
            ImGui::End();
        };
    }

    // The field's outer width for rows as wide as the column.
    float field_width() const { return column + 2.0f * driver.context()->Style.FramePadding.x; }

    // The letter is missing at first and one row's worth once in the atlas;
    // rows() reads the rows the cache holds after each frame.
    void expect_laid_out_again(char32_t letter, const std::function<void()>& first_frame,
                               const std::function<std::size_t()>& rows) {
        ASSERT_EQ(font(FontRole::Body)->FindGlyphNoFallback(static_cast<ImWchar>(letter)), nullptr);
        const std::uint64_t generation = driver.fonts().generation;
        first_frame();
        EXPECT_GT(rows(), 1u) << "drawn with the fallback glyph first";
        driver.run_frame();
        ASSERT_EQ(driver.fonts().generation, generation + 1);
        const ImFontGlyph* glyph = font(FontRole::Body)->FindGlyphNoFallback(static_cast<ImWchar>(letter));
        ASSERT_NE(glyph, nullptr);
        ASSERT_LE(static_cast<float>(letters) * glyph->AdvanceX,
                  column - 2.0f * driver.context()->Style.FramePadding.x);
        EXPECT_EQ(rows(), 1u);
        driver.run_frames(2);
        EXPECT_EQ(rows(), 1u);
    }

    Driver driver{ImVec2(1000.0f, 800.0f), fonts};
    float column = 0.0f;
};

TEST_F(FontGenerationTest, AFieldNotEditedIsLaidOutAgain) {
    std::string text;
    for (int i = 0; i < letters; ++i) text += utf8(U'і');
    RowCache rows;
    in_column([&] { wrapped_field(field_label, text, "", field_width(), 1.0f, 0.0f, &rows); });
    expect_laid_out_again(
        U'і', [&] { driver.run_frame(); }, [&] { return wrapped_field_rows(text, rows)->size(); });
}

TEST_F(FontGenerationTest, AFieldBeingEditedIsLaidOutAgain) {
    std::string text;
    RowCache rows;
    in_column([&] { wrapped_field(field_label, text, "", field_width(), 1.0f, 0.0f, &rows); });
    driver.run_frame();
    ASSERT_TRUE(driver.click(field_label));
    std::string typed;
    for (int i = 0; i < letters; ++i) typed += utf8(U'ї');
    expect_laid_out_again(
        U'ї', [&] { driver.type(typed); },
        [&] {
            EXPECT_EQ(text, typed);
            return wrapped_field_rows(text, rows)->size();
        });
}

TEST_F(FontGenerationTest, APreviewLabelIsLaidOutAgain) {
    std::string text;
    for (int i = 0; i < letters; ++i) text += utf8(U'ј');
    RowCache rows;
    in_column([&] { wrapped_label(text, rows); });
    expect_laid_out_again(
        U'ј', [&] { driver.run_frame(); }, [&] { return wrapped_field_rows(text, rows)->size(); });
}

// An entry out of view stands as a space of its height only while its key,
// the generation included, is unchanged.
TEST_F(FontGenerationTest, AnEntryOutOfViewIsMeasuredAgain) {
    std::string text;
    for (int i = 0; i < letters; ++i) text += utf8(U'ι');
    RememberedBlock remembered;
    in_column([&] {
        ImGui::Dummy(ImVec2(1.0f, 2000.0f));
        remembered_block(&remembered, 1, [&] { label(text, true); });
    });
    expect_laid_out_again(
        U'ι', [&] { driver.run_frame(); },
        [&] {
            const float spacing = driver.context()->Style.ItemSpacing.y;
            return static_cast<std::size_t>(
                std::lround((remembered.size.advance - spacing) / font(FontRole::Body)->FontSize));
        });
}

// The font of a later generation may be made where a freed one was: a cache
// of an older generation is laid out again even when its font pointer is the
// current font's.
TEST_F(FontGenerationTest, ACacheOfAnOlderGenerationIsLaidOutAgainWhateverItsFontPointer) {
    const std::string text = "alpha beta gamma delta";
    RowCache rows;
    EditBuffer edit;
    engine::load(edit, text);
    float wide = 0.0f;
    in_column([&] {
        wrapped_label(text, rows);
        wide = ImGui::CalcWrapWidthForPos(ImGui::GetCursorScreenPos(), 0.0f);
        engine::set_layout(edit, *ImGui::GetFont(), ImGui::GetFontSize(), wide);
    });
    driver.run_frame();
    RememberedText& kept = rows.texts.at(row_key(text));
    ASSERT_EQ(wrapped_field_rows(text, rows)->size(), 1u);
    ASSERT_EQ(edit.rows.size(), 1u);
    // Rows as an older generation's narrower font gave them, left under the
    // same font pointer.
    const std::vector<TextRow> stale(3, edit.rows[0]);
    for (RowLayout& layout : kept.layouts) {
        if (layout.rows.empty()) continue;
        layout.rows = stale;
        layout.generation -= 1;
    }
    edit.rows = stale;
    edit.generation -= 1;
    driver.run_frame();
    EXPECT_EQ(wrapped_field_rows(text, rows)->size(), 1u);
    EXPECT_EQ(edit.rows.size(), 1u);
}

// In the frame that an atlas is published in, the fonts of the old one are
// gone: a field being edited measures the keys and clicks of that frame with
// the new fonts (the sanitizer build sees a freed font used).
TEST_F(FontGenerationTest, KeysAndClicksInTheFrameOfAPublishMeasureWithTheNewFonts) {
    using Keys = std::vector<std::pair<ImGuiKey, ImGuiKeyChord>>;
    struct Case {
        const char* name;
        bool single_line;
        std::string text;
        Keys to_caret;    // where a letter the atlas lacks is typed
        char32_t letter;  // its glyph comes with the next frame's atlas
        bool click;       // in that frame a click where the field was clicked into, else key
        ImGuiKey key;
        std::string expected;  // the text with a marker typed at the caret after that frame
    };
    const std::vector<Case> cases = {
        {"Up to a shorter row",
         false,
         "a\naaaa",
         {{ImGuiKey_End, ImGuiMod_Ctrl}},
         U'ї',
         false,
         ImGuiKey_UpArrow,
         "a|\naaaa" + utf8(U'ї')},
        {"Down to a shorter row",
         false,
         "aaaa\na",
         {{ImGuiKey_Home, ImGuiMod_Ctrl}, {ImGuiKey_End, 0}},
         U'ј',
         false,
         ImGuiKey_DownArrow,
         "aaaa" + utf8(U'ј') + "\na|"},
        {"a click into a single line",
         true,
         "abc",
         {{ImGuiKey_End, 0}},
         U'ћ',
         true,
         ImGuiKey_None,
         "|abc" + utf8(U'ћ')},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        RowCache rows;
        in_column([&] {
            if (c.single_line)
                line_field(field_label, text, "", field_width());
            else
                wrapped_field(field_label, text, "", field_width(), 1.0f, 0.0f, &rows);
        });
        driver.run_frame();
        const ItemRecord* field = driver.find(field_label);
        ASSERT_NE(field, nullptr) << c.name;
        driver.click_at(ImVec2(field->rect.Min.x + 2.0f, field->rect.GetCenter().y));
        driver.run_frames(30);  // so that the click below is no double click
        for (const auto& [key, mods] : c.to_caret) driver.press_key(key, mods);
        ASSERT_EQ(font(FontRole::Body)->FindGlyphNoFallback(static_cast<ImWchar>(c.letter)), nullptr) << c.name;
        const std::uint64_t generation = driver.fonts().generation;
        driver.type(utf8(c.letter));

        ImGuiIO& io = driver.io();
        if (c.click)
            io.AddMouseButtonEvent(ImGuiMouseButton_Left, true);
        else
            io.AddKeyEvent(c.key, true);
        driver.run_frame();
        ASSERT_EQ(driver.fonts().generation, generation + 1) << c.name << ": no atlas published in that frame";
        if (c.click)
            io.AddMouseButtonEvent(ImGuiMouseButton_Left, false);
        else
            io.AddKeyEvent(c.key, false);
        driver.run_frame();
        driver.type("|");
        EXPECT_EQ(text, c.expected) << c.name;
        driver.press_key(ImGuiKey_Escape);
    }
}

// The edit keeps no font of its own: used after an atlas is published and
// before it is laid out again, it measures with the live atlas's fonts.
TEST_F(FontGenerationTest, AnEditUsedBeforeItIsLaidOutAgainMeasuresWithTheLiveFonts) {
    EditBuffer edit;
    engine::load(edit, "ab\nabc");
    bool first = true;
    in_column([&] {
        if (first) engine::set_layout(edit, *ImGui::GetFont(), ImGui::GetFontSize(), 0.0f);
        first = false;
        request_glyphs(utf8(U'ϊ'));  // the next frame publishes an atlas with it
    });
    const std::uint64_t generation = driver.fonts().generation;
    driver.run_frames(2);
    ASSERT_EQ(driver.fonts().generation, generation + 1);
    engine::move(edit, Move::TextEnd, false);
    engine::move(edit, Move::Up, false);
    // From past "abc" up to the end of "ab".
    EXPECT_EQ(edit.caret, 2u);
    const ImFont& body = *font(FontRole::Body);
    EXPECT_FLOAT_EQ(engine::caret_place(edit).x, 2.0f * unit_advance(body, body.FontSize, 'a'));
}

}  // namespace
}  // namespace tessarel::testing
