#include "field_rows.h"

#include "glyph_atlas/toolkit_internals.h"
#include "text_field/field_store.h"

#include <algorithm>
#include <utility>

namespace tessarel::testing {

const std::vector<TextRow>* wrapped_field_rows(const std::string& text, const RowCache& cache) {
    const FieldStore& store = field_store(*ImGui::GetCurrentContext());
    const bool editing =
        store.edit_id != 0 && store.edit_id == ImGui::GetActiveID() && edits_owner(store) && store.edit.text == text;
    if (editing) return &store.edit.rows;
    const auto found = cache.texts.find(row_key(text));
    if (found == cache.texts.end()) return nullptr;
    const auto& layouts = found->second.layouts;
    const auto recent = [](const RowLayout& layout) { return std::pair(!layout.rows.empty(), layout.used); };
    const auto last = std::max_element(layouts.begin(), layouts.end(),
                                       [&](const RowLayout& a, const RowLayout& b) { return recent(a) < recent(b); });
    return last->rows.empty() ? nullptr : &last->rows;
}

}  // namespace tessarel::testing
