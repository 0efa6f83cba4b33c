/*
 * Thin wrappers that ask ICU about code points; each one answers false for any value above
 * U+10FFFF, which covers the stray-byte units.
 */
#include "text_field/char_properties.h"

#include <unicode/uchar.h>

#include <cstdint>

namespace tessarel {

namespace {

constexpr char32_t last_code_point = 0x10FFFF;

// The range check comes first, so ICU never gets a value past the last code point.
bool has(char32_t c, UProperty property) {
    return c <= last_code_point && u_hasBinaryProperty(static_cast<UChar32>(c), property);
}

// The mask is 0 outside Unicode, so every category test on a stray unit fails.
std::int32_t category_mask(char32_t c) { return c <= last_code_point ? U_GET_GC_MASK(static_cast<UChar32>(c)) : 0; }

}  // namespace

bool joins_previous_character(char32_t c) {
    if (c > last_code_point) return false;
    const auto kind = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_GRAPHEME_CLUSTER_BREAK);
    // Extend, ZWJ and SpacingMark are the grapheme break classes that attach to the character
    // before them.
    return kind == U_GCB_EXTEND || kind == U_GCB_ZWJ || kind == U_GCB_SPACING_MARK;
}

bool is_combining_mark(char32_t c) { return (category_mask(c) & U_GC_M_MASK) != 0; }

bool is_letter(char32_t c) { return (category_mask(c) & U_GC_L_MASK) != 0; }

bool is_emoji_presentation(char32_t c) { return has(c, UCHAR_EMOJI_PRESENTATION); }

bool is_extended_pictographic(char32_t c) { return has(c, UCHAR_EXTENDED_PICTOGRAPHIC); }

bool is_emoji_modifier(char32_t c) { return has(c, UCHAR_EMOJI_MODIFIER); }

bool is_regional_indicator(char32_t c) { return has(c, UCHAR_REGIONAL_INDICATOR); }

bool is_variation_selector(char32_t c) { return has(c, UCHAR_VARIATION_SELECTOR); }

bool is_blank(char32_t c) { return c <= last_code_point && u_isblank(static_cast<UChar32>(c)); }

}  // namespace tessarel
