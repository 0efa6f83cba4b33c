/*
 * Answers single-character Unicode questions through ICU. Each query first rejects any value above
 * U+10FFFF, so no out-of-range unit is cast to ICU's signed UChar32; such values get none, false
 * or an empty mask.
 */
#include "text/char_properties.h"

#include <unicode/uchar.h>

#include <cstdint>

namespace tessarel {

namespace {

constexpr char32_t last_code_point = 0x10FFFF;

bool has(char32_t c, UProperty property) {
    return c <= last_code_point && u_hasBinaryProperty(static_cast<UChar32>(c), property);
}

std::int32_t category_mask(char32_t c) { return c <= last_code_point ? U_GET_GC_MASK(static_cast<UChar32>(c)) : 0; }

}  // namespace

ClusterJoin cluster_join(char32_t c) {
    if (c > last_code_point) return ClusterJoin::none;
    // Extend, ZWJ and SpacingMark attach to the previous character and Prepend to the next; a
    // combining acute accent, for example, is Extend and yields previous.
    switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_EXTEND:
        case U_GCB_ZWJ:
        case U_GCB_SPACING_MARK:
            return ClusterJoin::previous;
        case U_GCB_PREPEND:
            return ClusterJoin::next;
        default:
            return ClusterJoin::none;
    }
}

bool joins_next_character(char32_t c) { return cluster_join(c) == ClusterJoin::next; }

// Tests the category mask against all letter categories in one step.
bool is_letter(char32_t c) { return (category_mask(c) & U_GC_L_MASK) != 0; }

bool is_variation_selector(char32_t c) { return has(c, UCHAR_VARIATION_SELECTOR); }

bool is_blank(char32_t c) { return c <= last_code_point && u_isblank(static_cast<UChar32>(c)); }

bool is_complex_context(char32_t c) {
    return c <= last_code_point &&
           u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK) == U_LB_COMPLEX_CONTEXT;
}

bool is_white_space(char32_t c) { return c <= last_code_point && u_isUWhiteSpace(static_cast<UChar32>(c)); }

}  // namespace tessarel
