/*
 * Turns UTF-8 into the code points it shows as, and records the glyphs that text asks a font for
 * but the font lacks. request_glyphs skips ASCII runs, decodes the other units, shows stray bytes
 * as the replacement character and looks each code point up in the font. note_missing appends each
 * missing code point once per font, as a (font index, code point) pair, to the GlyphRequests that
 * the atlas's tag points at.
 */
#include "glyph_atlas/glyph_coverage.h"

#include "text/text_units.h"
#include "glyph_atlas/atlas_generation.h"

#include <imgui.h>

#include <cstring>

namespace tessarel {

namespace {

// What a unit shows as: a stray byte as the replacement character.
char32_t shown_code(char32_t unit) { return is_stray_byte(unit) ? replacement_character : unit; }

}  // namespace

std::vector<char32_t> code_points(std::string_view utf8) {
    std::vector<char32_t> out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const TextUnit unit = decode_unit(utf8, i);
        out.push_back(shown_code(unit.code));
        i += unit.size;
    }
    return out;
}

namespace {

// Index of the first byte at or after from that is not ASCII, or the end.
std::size_t skip_ascii(std::string_view text, std::size_t from) {
    // A word of eight bytes is tested at once: a set high bit means some byte in it is not ASCII,
    // and the byte loop below then finds which one.
    constexpr std::uint64_t high_bits = 0x8080808080808080ull;
    std::size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        // memcpy reads the word with no alignment requirement.
        std::memcpy(&word, text.data() + i, 8);
        if (word & high_bits) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

// Returns -1 when the font is not among its container atlas's fonts, and note_missing then records
// nothing.
int index_in_atlas(const ImFont& font) {
    const ImFontAtlas& atlas = *font.ContainerAtlas;
    for (int i = 0; i < atlas.Fonts.Size; ++i)
        if (atlas.Fonts[i] == &font) return i;
    return -1;
}

void note_missing(GlyphRequests& requests, const ImFont& font, char32_t c) {
    const int index = index_in_atlas(font);
    if (index < 0) return;
    if (requests.asked.size() <= static_cast<std::size_t>(index)) requests.asked.resize(index + 1);
    std::vector<std::uint64_t>& asked = requests.asked[index];
    // One bit per code point. Example: U+00E9 (233) is word 3, bit 41.
    const std::size_t word = c / 64;
    const std::uint64_t bit = std::uint64_t{1} << (c % 64);
    if (asked.size() <= word) asked.resize(word + 1);
    // A code point already asked for in this font is not queued again, however many frames show
    // it.
    if (asked[word] & bit) return;
    asked[word] |= bit;
    requests.missing.emplace_back(index, c);
}

}  // namespace

void request_glyphs(std::string_view utf8, ImFont* font) {
    std::size_t i = skip_ascii(utf8, 0);
    // Pure ASCII text returns before any font lookup.
    if (i == utf8.size()) return;
    if (!font) font = ImGui::GetFont();
    // An atlas with no tag has no requests to record into.
    if (!font || !font->ContainerAtlas || !font->ContainerAtlas->UserData) return;
    auto& requests = *static_cast<AtlasTag*>(font->ContainerAtlas->UserData)->requests;
    while (i < utf8.size()) {
        const TextUnit unit = decode_unit(utf8, i);
        const char32_t c = shown_code(unit.code);
        // The no-fallback lookup is used because the fallback glyph would hide a missing one.
        if (!font->FindGlyphNoFallback(static_cast<ImWchar>(c))) note_missing(requests, *font, c);
        // After each decoded unit, the next ASCII run is skipped as well.
        i = skip_ascii(utf8, i + unit.size);
    }
}

}  // namespace tessarel
