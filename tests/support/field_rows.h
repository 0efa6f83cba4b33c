#pragma once

#include "text_field/row_cache.h"
#include "text_field/text_rows.h"

#include <string>
#include <vector>

namespace tessarel::testing {

// The rows of a note field's text: the edit's while it is edited, else the
// ones cache used last for text, or null.
const std::vector<TextRow>* wrapped_field_rows(const std::string& text, const RowCache& cache);

}  // namespace tessarel::testing
