/*
 * A single-line text field: line_field hands the width to edit_field as a single-line shape.
 */
#include "text_field/line_field.h"

#include "text_field/edit_field.h"

namespace tessarel {

bool line_field(const char* label, std::string& text, const char* hint, float width) {
    return edit_field(label, text, hint, FieldShape{width, true});
}

}  // namespace tessarel
