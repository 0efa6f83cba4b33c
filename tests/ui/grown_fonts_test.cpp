// The fonts after the atlas grows, checked against the faces themselves
// (read here with FreeType, found with fontconfig): each new glyph advances
// as its face says, a fallback face's letters are as large as the text
// face's, marks no face draws take no room, the white pixel lies in the new
// texture, and the interface's symbols are the text face's own.

#include "driver.h"

#include "glyph_atlas/fonts.h"
#include "glyph_atlas/glyph_coverage.h"
#include "text_field/text_rows.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cfloat>
#include <string>

namespace tessarel::testing {
namespace {

// A face as fontconfig finds it: by family, or the best sans-serif face
// holding a code point.
struct Face {
    FT_Face face = nullptr;
    float units_per_em() const { return static_cast<float>(face->units_per_EM); }
    float line_units() const { return static_cast<float>(face->ascender - face->descender); }
    FT_Glyph_Metrics metrics(char32_t c) const {
        EXPECT_NE(FT_Get_Char_Index(face, c), 0u) << "U+" << std::hex << static_cast<unsigned>(c);
        FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE);
        return face->glyph->metrics;
    }
};

// An atlas of its own at a large zoom, so that sizes differ by whole pixels.
class GrownFonts : public ::testing::Test {
protected:
    static constexpr float zoom = 3.0f;

    GrownFonts() {
        FT_Init_FreeType(&library);
        config = FcInitLoadConfigAndFonts();
        EXPECT_TRUE(build_font_atlas(fonts, zoom));
        text = open_face("DejaVu Sans", 0);
    }
    ~GrownFonts() override {
        for (FT_Face f : opened) FT_Done_Face(f);
        FT_Done_FreeType(library);
        FcConfigDestroy(config);
    }

    Face open_face(const char* family, char32_t holding) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcCharSet* chars = FcCharSetCreate();
        if (holding) {
            FcCharSetAddChar(chars, holding);
            FcPatternAddCharSet(pattern, FC_CHARSET, chars);
        }
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        Face found;
        FcChar8* file = nullptr;
        int index = 0;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            FT_New_Face(library, reinterpret_cast<const char*>(file), index, &found.face);
            if (found.face) opened.push_back(found.face);
        }
        if (match) FcPatternDestroy(match);
        FcCharSetDestroy(chars);
        FcPatternDestroy(pattern);
        EXPECT_NE(found.face, nullptr) << family;
        return found;
    }

    // The atlas drawn with now: each growth publishes a new one.
    ImFontAtlas& atlas() const { return *live_atlas(fonts); }
    ImFont* role(FontRole r) const { return atlas().Fonts[static_cast<int>(r)]; }

    // The toolkit sizes a face by its line (ascender plus descender): the
    // text face's em in pixels at a role's size.
    float em_pixels(FontRole r) const { return font_role_points(r) * zoom * text.units_per_em() / text.line_units(); }

    void grow(const std::string& shown, FontRole r) {
        request_glyphs(shown, role(r));
        wait_for_font_atlas(fonts);
    }

    FT_Library library = nullptr;
    FcConfig* config = nullptr;
    std::vector<FT_Face> opened;
    Face text;
    FontSet fonts;
};

// A new glyph's advance, in the glyph and in the font's table the rows
// measure with, is its face's advance at the text face's em: letters of the
// text face and ideographs of a fallback face alike.
TEST_F(GrownFonts, NewGlyphsAdvanceAsTheirFacesSay) {
    const std::u32string letters = U"λЖ";
    const std::u32string ideographs = U"研究";
    std::string shown;
    for (const char32_t c : letters + ideographs) shown += utf8(c);
    grow(shown, FontRole::Body);
    ImFont* body = role(FontRole::Body);  // of the atlas the growth published
    const Face cjk = open_face("sans-serif", U'研');
    for (const char32_t c : letters + ideographs) {
        SCOPED_TRACE(::testing::Message() << "U+" << std::hex << static_cast<unsigned>(c));
        const Face& face = letters.find(c) != std::u32string::npos ? text : cjk;
        const float expected =
            static_cast<float>(face.metrics(c).horiAdvance) / face.units_per_em() * em_pixels(FontRole::Body);
        const ImFontGlyph* glyph = body->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(glyph, nullptr);
        EXPECT_NEAR(glyph->AdvanceX, expected, 1.0f);
        EXPECT_NEAR(body->GetCharAdvance(static_cast<ImWchar>(c)), expected, 1.0f);
        EXPECT_NEAR(unit_advance(*body, body->FontSize, c), expected, 1.0f);
    }
}

// A fallback face's letters are as tall as the text face's em makes them,
// whatever that face's own proportions.
TEST_F(GrownFonts, AFallbackFacesGlyphsAreScaledToTheTextFace) {
    grow("研", FontRole::Heading);
    const Face cjk = open_face("sans-serif", U'研');
    const ImFontGlyph* glyph = role(FontRole::Heading)->FindGlyphNoFallback(U'研');
    ASSERT_NE(glyph, nullptr);
    const float expected =
        static_cast<float>(cjk.metrics(U'研').height) / cjk.units_per_em() * em_pixels(FontRole::Heading);
    EXPECT_NEAR(glyph->Y1 - glyph->Y0, expected, 1.5f);
    EXPECT_NEAR(glyph->AdvanceX, em_pixels(FontRole::Heading), 1.0f);
}

// The keycap mark, tags and the variation selectors beyond the first
// sixteen only join or vary their neighbours; no face draws them alone. Each
// gets a glyph that shows nothing and takes no room, so rows do not count it.
TEST_F(GrownFonts, AJoiningMarkNoFaceHasTakesNoRoom) {
    // The keycap mark; tag letter g, as in the flags of regions; the first
    // ideographic variation selector.
    for (const char32_t c : {0x20E3u, 0xE0067u, 0xE0100u}) {
        SCOPED_TRACE(::testing::Message() << "U+" << std::hex << static_cast<unsigned>(c));
        ASSERT_EQ(FT_Get_Char_Index(text.face, c), 0u);
        const std::string shown = "1" + utf8(c);
        grow(shown, FontRole::Body);
        ImFont* body = role(FontRole::Body);
        const ImFontGlyph* mark = body->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(mark, nullptr);
        EXPECT_FALSE(mark->Visible);
        EXPECT_EQ(mark->AdvanceX, 0.0f);
        EXPECT_EQ(body->GetCharAdvance(static_cast<ImWchar>(c)), 0.0f);
        TextSegmenter segmenter;
        const auto rows = break_rows(segmenter, shown, *body, body->FontSize, 1000.0f);
        EXPECT_FLOAT_EQ(rows_width(rows), body->CalcTextSizeA(body->FontSize, FLT_MAX, 0.0f, "1").x);
    }
}

// After a rebuild that moves everything (a taller texture, more coloured
// glyphs), the white pixel the toolkit draws shapes with is white in the
// new texture.
TEST_F(GrownFonts, TheWhitePixelIsTheNewTexturesOwn) {
    const int height = atlas().TexHeight;
    std::string shown;
    for (char32_t c = 0x4E00; c < 0x4E00 + 1500; ++c) shown += utf8(c);
    for (char32_t c = 0x1F330; c < 0x1F330 + 40; ++c) shown += utf8(c);
    request_glyphs(shown, role(FontRole::Body));
    grow(shown, FontRole::Heading);
    ImFontAtlas& atlas = this->atlas();
    ASSERT_NE(atlas.TexHeight, height);
    ASSERT_NE(atlas.TexPixelsRGBA32, nullptr);
    // The atlas's own rectangles went with its input data once it was built:
    // the white pixel is found where its coordinates point.
    const int x = static_cast<int>(atlas.TexUvWhitePixel.x * static_cast<float>(atlas.TexWidth));
    const int y = static_cast<int>(atlas.TexUvWhitePixel.y * static_cast<float>(atlas.TexHeight));
    ASSERT_LT(x, atlas.TexWidth);
    ASSERT_LT(y, atlas.TexHeight);
    EXPECT_EQ(atlas.TexPixelsRGBA32[y * atlas.TexWidth + x], IM_COL32_WHITE);
}

// The interface's symbols are drawn in the text face's shapes and colour,
// not as coloured emoji, though the emoji face has them too.
TEST_F(GrownFonts, InterfaceSymbolsComeFromTheTextFace) {
    ImFont* body = role(FontRole::Body);
    for (const char32_t c : {U'ℹ', U'⬆', U'©', U'☀'}) {
        SCOPED_TRACE(::testing::Message() << "U+" << std::hex << static_cast<unsigned>(c));
        const ImFontGlyph* glyph = body->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(glyph, nullptr);
        EXPECT_FALSE(glyph->Colored);
        const float expected =
            static_cast<float>(text.metrics(c).horiAdvance) / text.units_per_em() * em_pixels(FontRole::Body);
        EXPECT_NEAR(glyph->AdvanceX, expected, 1.0f);
    }
}

}  // namespace
}  // namespace tessarel::testing
