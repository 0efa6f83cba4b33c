#pragma once

#include "text_field/row_cache.h"
#include "text_field/text_rows.h"

#include <string>
#include <vector>

// The multi-line text field of the notes: it wraps its text at its inner
// width, is as tall as its rows (min_rows at the least) and has no scroll bar
// of its own; the window around it scrolls. Rows are laid out again only when
// the text, the width or the font changes (kept in the caller's row cache,
// text_field/row_cache.h), and a frame draws only the rows that show. It is
// the one text field in its note shape (text_field/edit_field.h).
namespace tessarel {

// Outer height of the field of that outer width showing text: its rows, at
// least min_rows, at least min_height. The field drawn at that width is
// exactly this high. Without a cache (null) the rows are laid out anew.
float wrapped_field_height(const std::string& text, float width, float min_rows, float min_height, RowCache* cache);

// The field at the cursor, editing text in place, with its hint shown while
// the text is empty. label is the toolkit's ("##id"). Escape ends the edit and
// keeps the text; Ctrl+Z and Ctrl+Y take back and make again by words, also
// after the field was left (text_field/field_store.h). Returns true when the
// text changed.
bool wrapped_field(const char* label, std::string& text, const char* hint, float width, float min_rows,
                   float min_height, RowCache* cache);

}  // namespace tessarel
