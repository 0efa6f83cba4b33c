#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What typed and pasted text adds to a field: characters only, as valid
// UTF-8, so that whatever a field holds, a saved file holds and opens again.
namespace tessarel {

// Pasted text beyond this many bytes is refused.
inline constexpr std::size_t paste_limit = std::size_t{16} << 20;

// Whether a typed character joins the text: a code point UTF-8 may hold
// that is no control character (C0, DEL or C1; Tab moves focus instead).
bool is_typed_character(char32_t c);

// The units a pasted text adds: invalid UTF-8 as U+FFFD (valid_utf8), line
// breaks of any platform as the text's own, other control characters gone
// (NUL, DEL and C1 included; a tab stays in a note). On a single line the
// pasted lines become words: line breaks at either end go, each run of
// them inside becomes one blank, and so does each tab.
std::u32string pasted_units(std::string_view pasted, bool single_line);

}  // namespace tessarel
