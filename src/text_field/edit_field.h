#pragma once

#include "text_field/row_cache.h"
#include "text_field/text_rows.h"

#include <string>
#include <vector>

// The one text field of the program, in two shapes: the note field, which
// wraps its text at its inner width and is as tall as its rows (the window
// around it scrolls), and the single line of names, titles and addresses,
// one row scrolled sideways to keep the caret in view. Both run the same
// steps on the same engine (text_field/text_engine.h): the keys, the mouse,
// the caret kept in view, the selection, the caret and the rows drawn. The
// edit in progress lives with the toolkit's context, as the toolkit's own
// fields keep theirs (text_field/field_store.h).
namespace tessarel {

struct FieldShape {
    float width = 0.0f;  // outer
    bool single_line = false;
    // A note field's height: its rows, at least min_rows, at least
    // min_height; its rows are kept in cache when there is one.
    float min_rows = 1.0f;
    float min_height = 0.0f;
    RowCache* cache = nullptr;
};

// Outer height of the field showing text: the field drawn in that shape is
// exactly this high.
float field_height(const std::string& text, const FieldShape& shape);

// The rows of text while it is the one being edited, else null.
const std::vector<TextRow>* edited_rows(const std::string& text);

// The field at the cursor, editing text in place, with its hint shown while
// the text is empty. label is the toolkit's ("##id"). Returns true when the
// text changed.
bool edit_field(const char* label, std::string& text, const char* hint, const FieldShape& shape);

}  // namespace tessarel
