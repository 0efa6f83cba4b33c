#pragma once

#include <cstddef>
#include <string_view>

// Steps over the units of a text (ui/text_rows.h: a code point, or one stray
// byte) by byte offset, from any place in it: UTF-8 finds a unit's start from
// at most three bytes back.
namespace tessarel {

// The start of the unit that holds the byte at `at` (`at` itself when it is
// a unit's start or the text's end).
std::size_t unit_start(std::string_view text, std::size_t at);

// The start of the unit that ends at `at`, a unit's start after the first.
std::size_t previous_unit_start(std::string_view text, std::size_t at);

// Whether the unit at `at` is a stray byte (part of no valid sequence).
bool is_stray_byte(std::string_view text, std::size_t at);

}  // namespace tessarel
