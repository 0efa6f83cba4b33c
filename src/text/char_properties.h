#pragma once

// What Unicode says of single characters, as ICU knows it. A unit above
// Unicode (a stray byte, text/text_units.h) has none of these properties.
namespace tessarel {

// Whether the character belongs to the one before it (UAX #29's Extend, ZWJ
// and SpacingMark: combining marks, the zero-width joiner, variation
// selectors, emoji modifiers (skin tones), tags and the keycap mark), to the
// one after it (UAX #29's Prepend, such as U+0600 ARABIC NUMBER SIGN), or to
// neither. Nothing may separate it from that character: a cluster, a row or
// a caret step.
enum class ClusterJoin { none, previous, next };
ClusterJoin cluster_join(char32_t c);

// Whether it belongs to the one after it.
bool joins_next_character(char32_t c);

// Letters of any script (General_Category L*).
bool is_letter(char32_t c);

// Variation selectors (text or picture, and the ideographic ones).
bool is_variation_selector(char32_t c);

// Blank within a line: the tab and the space separators (Zs). A row that
// ends in blanks does not count them in its width.
bool is_blank(char32_t c);

// Written without spaces between words, broken into words by ICU's
// dictionaries (UAX #14's Complex_Context: Thai, Lao, Khmer, Myanmar).
bool is_complex_context(char32_t c);

// White space of any kind (White_Space): blanks, line breaks and the other
// separators. Typed, it ends a word of the undo history.
bool is_white_space(char32_t c);

}  // namespace tessarel
