#pragma once

#include <string>

// The single-line text field of names, titles and addresses: the one text
// field (text_field/edit_field.h) in its single-line shape, one row scrolled
// sideways to keep the caret in view, every byte of the text kept (NUL
// included, shown as U+FFFD like other control characters).
namespace tessarel {

// The field at the cursor, width wide, editing text in place, with its hint
// shown while the text is empty. label is the toolkit's ("##id"). Enter and
// Escape end the edit and keep the text; Tab moves on and selects all of the
// next field, as the toolkit's fields do. Pasted lines and tabs become words
// apart (text_field/field_input.h).
// Returns true when the text changed.
bool line_field(const char* label, std::string& text, const char* hint, float width);

}  // namespace tessarel
