/*
 * Finds unit boundaries by trying to decode from up to three bytes back: a byte lies inside a
 * sequence only when a valid code point decoded from an earlier byte covers it. Bytes that no
 * valid sequence covers stand alone.
 */
#include "text_field/utf8_units.h"

#include "text_field/text_rows.h"

namespace tessarel {

namespace {

constexpr std::size_t longest_sequence = 4;

bool valid_at(std::string_view text, std::size_t at, TextUnit& unit) {
    unit = decode_unit(text, at);
    return unit.code < stray_byte_base;
}

}  // namespace

std::size_t unit_start(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    TextUnit unit;
    // For "é" at bytes 0–1 and at = 1, decoding from 0 gives size 2, and 0 + 2 > 1, so 0 is
    // returned.
    for (std::size_t back = 1; back < longest_sequence && back <= at; ++back) {
        const std::size_t from = at - back;
        if (valid_at(text, from, unit) && from + unit.size > at) return from;
    }
    return at;
}

std::size_t previous_unit_start(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    if (at > text.size()) at = text.size();
    TextUnit unit;
    // A unit of exactly `back` bytes ends at `at`; when none does, the unit before is one byte
    // (ASCII or a stray byte).
    for (std::size_t back = 2; back <= longest_sequence && back <= at; ++back) {
        const std::size_t from = at - back;
        if (valid_at(text, from, unit) && unit.size == back) return from;
    }
    return at - 1;
}

bool is_stray_byte(std::string_view text, std::size_t at) {
    return at < text.size() && decode_unit(text, at).code >= stray_byte_base;
}

}  // namespace tessarel
