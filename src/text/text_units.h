#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The one UTF-8 decoder of our code: the rows, the editing engine and the
// glyph requests all count a text's pieces the same way, so that a character
// the rows show is a character the atlas was asked for.
namespace tessarel {

// One decoded piece of UTF-8: a code point, or a single byte that is part of
// no valid sequence (overlong, surrogate, above U+10FFFF, truncated, or a
// lone continuation byte). Such a byte decodes above Unicode, so encoding the
// pieces again gives back every byte as it was (NUL included), and the byte
// after it starts a piece of its own.
struct TextUnit {
    char32_t code = 0;
    std::uint32_t size = 1;  // bytes
};
inline constexpr char32_t stray_byte_base = 0x110000;
inline constexpr char32_t replacement_character = 0xFFFD;

constexpr bool is_stray_byte(char32_t unit) { return unit >= stray_byte_base; }

// A code point that UTF-8 may hold: at most U+10FFFF and no surrogate.
constexpr bool is_scalar_value(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

// The text as valid UTF-8, as text from outside enters a field: each maximal
// invalid subsequence (the longest start of a sequence that could still have
// been valid, else a single byte: overlong forms, surrogates, values above
// U+10FFFF, stray and truncated bytes) becomes one U+FFFD, as the desktop's
// widgets do. Valid UTF-8, NUL included, stays as it is.
std::string valid_utf8(std::string_view text);

// The piece starting at byte at (at < text.size()).
TextUnit decode_unit(std::string_view text, std::size_t at);
std::u32string decode_units(std::string_view text);
std::string encode_units(std::u32string_view units);

// Steps over the units of a text by byte offset, from any place in it: UTF-8
// finds a unit's start from at most three bytes back.
//
// The start of the unit that holds the byte at `at` (`at` itself when it is
// a unit's start or the text's end).
std::size_t unit_start(std::string_view text, std::size_t at);

// The start of the unit that ends at `at`, a unit's start after the first.
std::size_t previous_unit_start(std::string_view text, std::size_t at);

// Whether the unit at `at` is a stray byte (part of no valid sequence).
bool is_stray_byte(std::string_view text, std::size_t at);

}  // namespace tessarel
