#include "text_field/wrapped_field.h"

#include "text_field/edit_field.h"

#include <algorithm>
#include <utility>

namespace tessarel {

float wrapped_field_height(const std::string& text, float width, float min_rows, float min_height, RowCache* cache) {
    return field_height(text, FieldShape{width, false, min_rows, min_height, cache});
}

const std::vector<TextRow>* wrapped_field_rows(const std::string& text, const RowCache& cache) {
    if (const std::vector<TextRow>* edited = edited_rows(text)) return edited;
    const auto found = cache.texts.find(&text);
    if (found == cache.texts.end()) return nullptr;
    const auto& layouts = found->second.layouts;
    const auto recent = [](const RowLayout& layout) { return std::pair(!layout.rows.empty(), layout.used); };
    const auto last = std::max_element(layouts.begin(), layouts.end(),
                                       [&](const RowLayout& a, const RowLayout& b) { return recent(a) < recent(b); });
    return last->rows.empty() ? nullptr : &last->rows;
}

bool wrapped_field(const char* label, std::string& text, const char* hint, float width, float min_rows,
                   float min_height, RowCache* cache) {
    return edit_field(label, text, hint, FieldShape{width, false, min_rows, min_height, cache});
}

}  // namespace tessarel
