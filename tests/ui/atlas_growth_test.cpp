#include "glyph_atlas/fonts.h"
#include "glyph_atlas/glyph_coverage.h"
#include "ui/zoom.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace tessarel::testing {
namespace {

std::string utf8(char32_t c) {
    char out[5];
    return ImTextCharToUtf8(out, c);
}

std::string text_of(char32_t first, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += utf8(first + static_cast<char32_t>(i));
    return text;
}

// An atlas of its own, as the program holds one: what other tests asked for
// does not count here.
class AtlasGrowthTest : public ::testing::Test {
protected:
    AtlasGrowthTest() {
        fonts.on_built = [this] { ++built_notices; };
        EXPECT_TRUE(build_font_atlas(atlas, fonts, zoom_factor));
    }

    ImFont* role(FontRole r) { return atlas.Fonts[static_cast<int>(r)]; }
    bool has(FontRole r, char32_t c) { return role(r)->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr; }

    // Frames go on (grow_font_atlas between them) until one takes a build in.
    bool frames_until_grown() {
        for (int i = 0; i < 2000; ++i) {
            if (grow_font_atlas(atlas, fonts)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // The alpha of the texture's pixels under a glyph: non-zero where it was
    // painted.
    int painted_pixels(const ImFontGlyph& glyph) {
        const int x0 = static_cast<int>(glyph.U0 * atlas.TexWidth);
        const int x1 = static_cast<int>(glyph.U1 * atlas.TexWidth);
        const int y0 = static_cast<int>(glyph.V0 * atlas.TexHeight);
        const int y1 = static_cast<int>(glyph.V1 * atlas.TexHeight);
        int painted = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (atlas.TexPixelsRGBA32[y * atlas.TexWidth + x] >> IM_COL32_A_SHIFT) ++painted;
        return painted;
    }

    std::atomic<int> built_notices = 0;  // outlives the set, whose builder may still call
    FontSet fonts;
    ImFontAtlas atlas;
};

// The frame that asks for a new glyph hands the rebuild to a second thread
// and goes on at once; a later frame takes the new atlas in, into the same
// font objects, and draws the glyph.
TEST_F(AtlasGrowthTest, ANewGlyphIsBuiltBesideTheFramesAndTakenInLater) {
    ImFont* body = role(FontRole::Body);
    const int builds = fonts.builds;
    request_glyphs("λ研", body);
    EXPECT_FALSE(grow_font_atlas(atlas, fonts));
    EXPECT_FALSE(has(FontRole::Body, U'λ'));  // not waited for
    EXPECT_EQ(fonts.builds, builds);

    ASSERT_TRUE(frames_until_grown());
    EXPECT_EQ(fonts.builds, builds + 1);
    EXPECT_EQ(built_notices.load(), 1);  // the loop was woken for it
    EXPECT_EQ(atlas.Fonts[0], body);
    EXPECT_EQ(body->ContainerAtlas, &atlas);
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
}

// Glyphs asked for while a build runs wait for the next build, which starts
// once the running one is taken in.
TEST_F(AtlasGrowthTest, GlyphsAskedForDuringABuildJoinTheNextOne) {
    ImFont* heading = role(FontRole::Heading);
    request_glyphs("α", heading);
    grow_font_atlas(atlas, fonts);
    request_glyphs("β", heading);
    ASSERT_TRUE(frames_until_grown());
    EXPECT_TRUE(has(FontRole::Heading, U'α'));
    EXPECT_FALSE(has(FontRole::Heading, U'β'));
    EXPECT_TRUE(wait_for_font_atlas(atlas, fonts));
    EXPECT_TRUE(has(FontRole::Heading, U'α'));
    EXPECT_TRUE(has(FontRole::Heading, U'β'));
    EXPECT_FALSE(has(FontRole::Body, U'β'));  // asked for in the heading only
}

// The faces for all the code points of a frame are looked for with one
// fontconfig search, and code points no face has are remembered: asking for
// them again, in any font, searches no more and builds nothing.
TEST_F(AtlasGrowthTest, OneFaceSearchPerFrameAndCodePointsWithoutFaceRemembered) {
    // Supplementary Private Use Area-A, which no installed face covers, and
    // Chinese, which only a fallback face has.
    const std::string uncovered = text_of(0xF0000, 300);
    const std::string chinese = text_of(0x7000, 40);
    const int searches = fonts.face_searches;
    const int builds = fonts.builds;
    request_glyphs(uncovered + chinese, role(FontRole::Body));
    wait_for_font_atlas(atlas, fonts);
    EXPECT_EQ(fonts.face_searches, searches + 1);
    EXPECT_EQ(fonts.builds, builds + 1);
    EXPECT_TRUE(has(FontRole::Body, 0x7000));
    EXPECT_FALSE(has(FontRole::Body, 0xF0000));

    request_glyphs(uncovered + chinese, role(FontRole::Size14));
    wait_for_font_atlas(atlas, fonts);
    EXPECT_EQ(fonts.face_searches, searches + 1);
    EXPECT_EQ(fonts.builds, builds + 2);  // the Chinese glyphs join the second font
    EXPECT_TRUE(has(FontRole::Size14, 0x7000));

    request_glyphs(uncovered, role(FontRole::Heading));
    wait_for_font_atlas(atlas, fonts);
    EXPECT_EQ(fonts.face_searches, searches + 1);
    EXPECT_EQ(fonts.builds, builds + 2);
}

// A build still running when its set goes away is waited for, not left
// writing into freed memory (the sanitizer build sees it).
TEST(AtlasGrowth, ASetGoingAwayWaitsForItsBuild) {
    ImFontAtlas atlas;
    {
        FontSet fonts;
        ASSERT_TRUE(build_font_atlas(atlas, fonts, zoom_factor));
        request_glyphs(text_of(0x6000, 200), atlas.Fonts[0]);
        grow_font_atlas(atlas, fonts);
        EXPECT_NE(fonts.pending, nullptr);
    }
    EXPECT_EQ(atlas.Fonts.Size, font_role_count);
}

}  // namespace
}  // namespace tessarel::testing
