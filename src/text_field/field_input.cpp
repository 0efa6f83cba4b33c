/*
 * Turns typed characters and clipboard text into what a field may hold. Pasted text is decoded,
 * its line breaks are made uniform and its control characters are dropped; on a single line it is
 * then flattened into words.
 */
#include "text_field/field_input.h"

#include "text/text_units.h"

#include <algorithm>

namespace tessarel {

namespace {

constexpr bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Each run of line breaks inside the text as one blank, none at either end.
void join_lines(std::u32string& units) {
    // Example: "\na\n\nb\n" gives first 1 and last 4. The loop keeps a, writes one blank for the
    // two breaks, then keeps b, giving "a b".
    const std::size_t first = units.find_first_not_of(U'\n');
    if (first == std::u32string::npos) {
        units.clear();
        return;
    }
    const std::size_t last = units.find_last_not_of(U'\n');
    std::size_t out = 0;
    bool after_break = false;
    for (std::size_t i = first; i <= last; ++i) {
        const bool is_break = units[i] == '\n';
        if (!is_break)
            units[out++] = units[i];
        else if (!after_break)
            units[out++] = U' ';
        after_break = is_break;
    }
    units.resize(out);
}

}  // namespace

bool is_typed_character(char32_t c) { return is_scalar_value(c) && !is_control(c); }

std::u32string pasted_units(std::string_view pasted, bool single_line) {
    std::u32string units = decode_units(valid_utf8(pasted));
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i] == '\r' && (i + 1 == units.size() || units[i + 1] != '\n')) units[i] = '\n';
    std::erase_if(units, [](char32_t c) { return is_control(c) && c != '\n' && c != '\t'; });
    if (single_line) {
        std::replace(units.begin(), units.end(), U'\t', U' ');
        join_lines(units);
    }
    return units;
}

}  // namespace tessarel
