#pragma once

#include "text_field/row_cache.h"

#include <string>

namespace tessarel {

// A plain label of text wrapping at the column's right edge, in the rows of
// the note fields (text_field/text_rows.h), drawing only its rows that show;
// its rows are kept in cache.
void wrapped_label(const std::string& text, RowCache& cache);

}  // namespace tessarel
