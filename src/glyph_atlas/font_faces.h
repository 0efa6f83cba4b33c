#pragma once

#include "glyph_atlas/emoji_glyphs.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace tessarel {

// Where a code point's glyph comes from: a fallback face (its index in
// FontFaces::fallbacks, >= 0) or one of these.
inline constexpr int from_text = -1;
inline constexpr int from_emoji = -2;
inline constexpr int from_nothing_drawn = -3;
inline constexpr int from_no_face = -4;

// The faces in use, opened once, and which of them draws each code point met
// so far. Coverage is read from the faces themselves: fontconfig's character
// sets can claim code points a face's character map lacks. Used by one
// thread at a time.
struct FontFaces {
    FontFaces() = default;
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    FcConfig* config = nullptr;
    FT_Library library = nullptr;
    std::string text_face;
    FT_Face text = nullptr;
    std::string emoji_face;
    std::unique_ptr<EmojiGlyphs> emoji;
    struct Fallback {
        std::string file;
        int index = 0;
        FT_Face face = nullptr;
    };
    std::vector<Fallback> fallbacks;
    // Every code point met, the ones no face has included, so that none is
    // looked for twice.
    std::unordered_map<char32_t, int> sources;
    int searches = 0;  // how often fontconfig was asked for faces
};

// DejaVu Sans and Noto Color Emoji, found through fontconfig; either may be
// missing (its name then stays empty).
std::unique_ptr<FontFaces> open_font_faces();

// Finds the source of every code point not met before: DejaVu Sans first,
// Noto Color Emoji for emoji, then the faces already taken in, then any other
// installed face, looked for with one fontconfig search for all of them.
void find_sources(FontFaces& faces, std::span<const char32_t> code_points);

// The source of a code point, found first if it was not met before.
int source_of(FontFaces& faces, char32_t c);

// The toolkit sizes a face by its ascender plus descender; faces differ in
// how that compares with their letters' size (the em).
float line_per_em(FT_Face face);

}  // namespace tessarel
