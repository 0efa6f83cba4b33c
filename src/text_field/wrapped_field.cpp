/*
 * Builds the notes' wrapped field and its height from the shared edit field, with the arguments
 * packed into one FieldShape.
 */
#include "text_field/wrapped_field.h"

#include "text_field/edit_field.h"

namespace tessarel {

float wrapped_field_height(const std::string& text, float width, float min_rows, float min_height, RowCache* cache) {
    // The same shape is built in both, so the height measured matches the field drawn.
    return field_height(text, FieldShape{width, false, min_rows, min_height, cache});
}

bool wrapped_field(const char* label, std::string& text, const char* hint, float width, float min_rows,
                   float min_height, RowCache* cache) {
    return edit_field(label, text, hint, FieldShape{width, false, min_rows, min_height, cache});
}

}  // namespace tessarel
