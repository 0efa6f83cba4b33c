#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

struct ImFont;

namespace tessarel {

// Code points the drawing code asked for that the atlas's fonts lack, kept
// until the atlas grows between frames (grow_font_atlas in glyph_atlas/fonts.h).
// The font set owns them; each of its atlases points at them (through the
// AtlasTag its UserData points at).
struct GlyphRequests {
    // Per font of the atlas (by index): code points already asked for once,
    // one bit each, so that a code point no face has costs nothing later.
    std::vector<std::vector<std::uint64_t>> asked;
    // (font index, code point) asked for since the atlas last grew.
    std::vector<std::pair<int, char32_t>> missing;
};

// The code points of UTF-8 text as the rows decode and draw it
// (text/text_units.h): one per unit, a stray byte as the replacement
// character, and the character after it a code point of its own.
std::vector<char32_t> code_points(std::string_view utf8);

// Call with any text (UTF-8) just before drawing it, with the font it is
// drawn in (the current font when null): notes the code points the font
// lacks so that they show from a later frame. Text without them costs a scan
// of its bytes; atlases without requests (GlyphRequests) are left alone.
void request_glyphs(std::string_view utf8, ImFont* font = nullptr);

}  // namespace tessarel
