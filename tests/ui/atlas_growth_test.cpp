#include "driver.h"

#include "glyph_atlas/fonts.h"
#include "glyph_atlas/glyph_coverage.h"
#include "support/font_searches.h"
#include "ui/zoom.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace tessarel::testing {
namespace {

std::string text_of(char32_t first, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += utf8(first + static_cast<char32_t>(i));
    return text;
}

// A font set of its own, as the program holds one: what other tests asked for
// does not count here.
class AtlasGrowthTest : public ::testing::Test {
protected:
    AtlasGrowthTest() {
        fonts.on_built = [this] { ++built_notices; };
        EXPECT_TRUE(build_font_atlas(fonts, zoom_factor));
    }

    // Fetched anew each time: a published atlas has other fonts.
    ImFontAtlas& atlas() { return *live_atlas(fonts); }
    ImFont* role(FontRole r) { return atlas().Fonts[static_cast<int>(r)]; }
    bool has(FontRole r, char32_t c) { return role(r)->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr; }

    // Frames go on (grow_font_atlas between them) until one publishes a build.
    bool frames_until_grown() {
        for (int i = 0; i < 2000; ++i) {
            if (grow_font_atlas(fonts)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // The alpha of the texture's pixels under a glyph: non-zero where it was
    // painted.
    int painted_pixels(const ImFontGlyph& glyph) {
        const ImFontAtlas& a = atlas();
        const int x0 = static_cast<int>(glyph.U0 * a.TexWidth);
        const int x1 = static_cast<int>(glyph.U1 * a.TexWidth);
        const int y0 = static_cast<int>(glyph.V0 * a.TexHeight);
        const int y1 = static_cast<int>(glyph.V1 * a.TexHeight);
        int painted = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (a.TexPixelsRGBA32[y * a.TexWidth + x] >> IM_COL32_A_SHIFT) ++painted;
        return painted;
    }

    std::atomic<int> built_notices = 0;  // outlives the set, whose builder may still call
    FontSet fonts;
};

// The frame that asks for a new glyph hands the build to a second thread and
// goes on at once; a later frame publishes the new atlas, a generation on,
// which holds the glyph besides what the old one held.
TEST_F(AtlasGrowthTest, ANewGlyphIsBuiltBesideTheFramesAndPublishedLater) {
    EXPECT_EQ(fonts.generation, 1u);
    const ImFontAtlas* old = &atlas();
    request_glyphs("λ研", role(FontRole::Body));
    EXPECT_FALSE(grow_font_atlas(fonts));
    EXPECT_FALSE(has(FontRole::Body, U'λ'));  // not waited for
    EXPECT_EQ(&atlas(), old);
    EXPECT_EQ(fonts.generation, 1u);

    ASSERT_TRUE(frames_until_grown());
    EXPECT_EQ(fonts.generation, 2u);
    EXPECT_EQ(built_notices.load(), 1);  // the loop was woken for it
    EXPECT_NE(&atlas(), old);
    EXPECT_EQ(static_cast<const AtlasTag*>(atlas().UserData)->generation, 2u);
    for (int r = 0; r < font_role_count; ++r) EXPECT_EQ(atlas().Fonts[r]->ContainerAtlas, &atlas());
    ImFont* body = role(FontRole::Body);
    for (char32_t c : {U'λ', U'研'}) {
        const ImFontGlyph* glyph = body->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(glyph, nullptr) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_GT(painted_pixels(*glyph), 0) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    // What the start atlas held is still there and drawn.
    const ImFontGlyph* own = body->FindGlyphNoFallback(U'📝');
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->Colored);
    EXPECT_GT(painted_pixels(*own), 0);
    EXPECT_GT(painted_pixels(*body->FindGlyphNoFallback(U'A')), 0);

    // Each build published is one generation more; a build that adds nothing
    // publishes nothing.
    request_glyphs("μ", role(FontRole::Size14));
    EXPECT_TRUE(wait_for_font_atlas(fonts));
    EXPECT_EQ(fonts.generation, 3u);
    request_glyphs(utf8(0xF0000), role(FontRole::Size14));  // no face has it
    EXPECT_FALSE(wait_for_font_atlas(fonts));
    EXPECT_EQ(fonts.generation, 3u);
}

// A context drawing with the set's atlas, which writes no settings file.
ImGuiContext* new_context(FontSet& fonts) {
    ImGuiContext* context = ImGui::CreateContext(live_atlas(fonts));
    context->IO.IniFilename = nullptr;
    attach_context(fonts, *context);
    return context;
}

void destroy_context(FontSet& fonts, ImGuiContext* context) {
    detach_context(fonts, *context);
    ImGui::DestroyContext(context);
}

// One frame of a context; draw runs between NewFrame and Render.
void run_frame(ImGuiContext& context, const std::function<void()>& draw = {}) {
    ImGui::SetCurrentContext(&context);
    context.IO.DisplaySize = ImVec2(800.0f, 600.0f);
    context.IO.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    if (draw) draw();
    ImGui::Render();
}

// Every context drawing with the set draws with the published atlas from the
// frame after: its current font, its default font and the draw lists' font
// are the new atlas's fonts at the same places, before that frame and in it.
TEST_F(AtlasGrowthTest, EveryContextDrawsWithThePublishedAtlasFromTheNextFrame) {
    ImGuiContext* plain = new_context(fonts);
    ImGuiContext* titled = new_context(fonts);
    titled->IO.FontDefault = role(FontRole::Size14);
    run_frame(*plain);
    run_frame(*titled);
    request_glyphs("λ", role(FontRole::Heading));
    ASSERT_TRUE(wait_for_font_atlas(fonts));

    for (ImGuiContext* context : {plain, titled}) {
        ImFont* expected = context == plain ? role(FontRole::Body) : role(FontRole::Size14);
        EXPECT_EQ(context->IO.Fonts, &atlas());
        EXPECT_EQ(context->Font, expected);
        EXPECT_EQ(context->DrawListSharedData.Font, expected);
        EXPECT_EQ(context->DrawListSharedData.TexUvLines, atlas().TexUvLines);
        run_frame(*context, [&] {
            EXPECT_EQ(ImGui::GetFont(), expected);
            EXPECT_EQ(ImGui::GetDrawListSharedData()->Font, expected);
            ImGui::PushFont(font(FontRole::Heading));
            EXPECT_EQ(ImGui::GetFont(), role(FontRole::Heading));
            EXPECT_NE(ImGui::GetFont()->FindGlyphNoFallback(U'λ'), nullptr);
            ImGui::Text("λ");
            ImGui::PopFont();
        });
    }
    EXPECT_EQ(titled->IO.FontDefault, role(FontRole::Size14));
    for (ImGuiContext* context : {plain, titled}) destroy_context(fonts, context);
}

// Glyphs asked for while a build runs, in the atlas then live, wait for the
// next build, which starts once the running one is published.
TEST_F(AtlasGrowthTest, GlyphsAskedForDuringABuildJoinTheNextOne) {
    request_glyphs("α", role(FontRole::Heading));
    grow_font_atlas(fonts);
    request_glyphs("β", role(FontRole::Heading));
    ASSERT_TRUE(frames_until_grown());
    EXPECT_TRUE(has(FontRole::Heading, U'α'));
    EXPECT_FALSE(has(FontRole::Heading, U'β'));
    EXPECT_TRUE(wait_for_font_atlas(fonts));
    EXPECT_TRUE(has(FontRole::Heading, U'α'));
    EXPECT_TRUE(has(FontRole::Heading, U'β'));
    EXPECT_FALSE(has(FontRole::Body, U'β'));  // asked for in the heading only
}

// The requests belong to the set, not to one atlas: what was asked of the old
// atlas is remembered by the new one, and the new one's fonts ask the set.
TEST_F(AtlasGrowthTest, GlyphRequestsSurviveAPublish) {
    request_glyphs("γ" + utf8(0xF0000), role(FontRole::Body));
    ASSERT_TRUE(wait_for_font_atlas(fonts));
    request_glyphs("γ" + utf8(0xF0000), role(FontRole::Body));
    EXPECT_TRUE(fonts.requests.missing.empty());  // neither built again nor looked for again
    request_glyphs("δ", role(FontRole::Body));
    ASSERT_EQ(fonts.requests.missing.size(), 1u);
    EXPECT_EQ(fonts.requests.missing[0], std::make_pair(0, U'δ'));
    EXPECT_TRUE(wait_for_font_atlas(fonts));
    EXPECT_TRUE(has(FontRole::Body, U'δ'));
}

// The faces for all the code points of a frame are looked for with one
// fontconfig search, and code points no face has are remembered: asking for
// them again, in any font, searches no more and builds nothing.
TEST_F(AtlasGrowthTest, OneFaceSearchPerFrameAndCodePointsWithoutFaceRemembered) {
    // Supplementary Private Use Area-A, which no installed face covers, and
    // Chinese, which only a fallback face has.
    const std::string uncovered = text_of(0xF0000, 300);
    const std::string chinese = text_of(0x7000, 40);
    const int searches = face_searches(fonts);
    const std::uint64_t generation = fonts.generation;
    request_glyphs(uncovered + chinese, role(FontRole::Body));
    wait_for_font_atlas(fonts);
    EXPECT_EQ(face_searches(fonts), searches + 1);
    EXPECT_EQ(fonts.generation, generation + 1);
    EXPECT_TRUE(has(FontRole::Body, 0x7000));
    EXPECT_FALSE(has(FontRole::Body, 0xF0000));

    request_glyphs(uncovered + chinese, role(FontRole::Size14));
    wait_for_font_atlas(fonts);
    EXPECT_EQ(face_searches(fonts), searches + 1);
    EXPECT_EQ(fonts.generation, generation + 2);  // the Chinese glyphs join the second font
    EXPECT_TRUE(has(FontRole::Size14, 0x7000));

    request_glyphs(uncovered, role(FontRole::Heading));
    wait_for_font_atlas(fonts);
    EXPECT_EQ(face_searches(fonts), searches + 1);
    EXPECT_EQ(fonts.generation, generation + 2);
}

// Memory: once the renderer has its texture, the atlas holds neither its
// pixels nor the faces' data, and it is still drawn with; growth then builds
// from the faces' files.
TEST_F(AtlasGrowthTest, AfterUploadTheAtlasHoldsNoPixelsAndNoInputData) {
    for (int step = 0; step < 2; ++step) {
        ImFontAtlas& uploaded = atlas();
        EXPECT_TRUE(uploaded.ConfigData.empty()) << step;
        EXPECT_EQ(uploaded.TexPixelsAlpha8, nullptr) << step;
        ASSERT_NE(uploaded.TexPixelsRGBA32, nullptr) << step;  // for the renderer
        drop_uploaded_pixels(uploaded);
        EXPECT_EQ(uploaded.TexPixelsRGBA32, nullptr) << step;
        EXPECT_EQ(uploaded.TexPixelsAlpha8, nullptr) << step;

        ImGuiContext* context = new_context(fonts);
        run_frame(*context, [] { ImGui::Text("Budget"); });
        EXPECT_GT(ImGui::CalcTextSize("Budget").x, 0.0f);
        EXPECT_EQ(uploaded.TexPixelsRGBA32, nullptr) << step;  // not built again
        destroy_context(fonts, context);

        if (step == 0) {
            request_glyphs("λ", role(FontRole::Body));
            ASSERT_TRUE(wait_for_font_atlas(fonts));
            const ImFontGlyph* glyph = role(FontRole::Body)->FindGlyphNoFallback(U'λ');
            ASSERT_NE(glyph, nullptr);
            EXPECT_GT(painted_pixels(*glyph), 0);
            EXPECT_GT(painted_pixels(*role(FontRole::Body)->FindGlyphNoFallback(U'A')), 0);
        }
    }
}

// Memory: the start atlas holds the interface's emoji in the body font only,
// so the other fonts' glyph indexes (as long as their highest code point) stop
// below the emoji; an emoji asked for in another font joins it.
TEST_F(AtlasGrowthTest, AtStartOnlyTheBodyFontHoldsEmoji) {
    for (char32_t c : {U'🗑', U'👁', U'📝', U'🌙'}) EXPECT_TRUE(has(FontRole::Body, c));
    for (FontRole r : {FontRole::Size14, FontRole::Size16, FontRole::Heading}) {
        EXPECT_LE(role(r)->IndexLookup.Size, 0x10000) << static_cast<int>(r);
        EXPECT_FALSE(has(r, U'📝')) << static_cast<int>(r);
        EXPECT_TRUE(has(r, U'ℹ')) << static_cast<int>(r);
    }
    request_glyphs("📝", role(FontRole::Heading));
    ASSERT_TRUE(wait_for_font_atlas(fonts));
    const ImFontGlyph* glyph = role(FontRole::Heading)->FindGlyphNoFallback(U'📝');
    ASSERT_NE(glyph, nullptr);
    EXPECT_TRUE(glyph->Colored);
    EXPECT_GT(painted_pixels(*glyph), 0);
}

// A build still running when its set goes away is waited for, not left
// writing into freed memory (the sanitizer build sees it).
TEST(AtlasGrowth, ASetGoingAwayWaitsForItsBuild) {
    {
        FontSet fonts;
        ASSERT_TRUE(build_font_atlas(fonts, zoom_factor));
        request_glyphs(text_of(0x6000, 200), live_atlas(fonts)->Fonts[0]);
        grow_font_atlas(fonts);
        EXPECT_NE(fonts.pending, nullptr);
    }
    SUCCEED();
}

}  // namespace
}  // namespace tessarel::testing
