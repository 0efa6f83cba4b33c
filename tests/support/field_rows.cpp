/*
 * Finds the wrapped rows a note field shows for a text: the edit's rows while it is edited,
 * otherwise the cached layout ranked most recent.
 */
#include "field_rows.h"

#include "glyph_atlas/toolkit_internals.h"
#include "text_field/edit_field.h"
#include "text_field/field_store.h"

#include <algorithm>
#include <utility>

namespace tessarel::testing {

const std::vector<TextRow>* wrapped_field_rows(const std::string& text, const RowCache& cache) {
    if (const std::vector<TextRow>* edited = edited_rows(text)) return edited;
    const auto found = cache.texts.find(row_key(text));
    if (found == cache.texts.end()) return nullptr;
    const auto& layouts = found->second.layouts;
    // Ranks layouts that have rows above empty ones, then by used; for example, an empty layout
    // with a higher used still ranks below one that has rows.
    const auto recent = [](const RowLayout& layout) { return std::pair(!layout.rows.empty(), layout.used); };
    const auto last = std::max_element(layouts.begin(), layouts.end(),
                                       [&](const RowLayout& a, const RowLayout& b) { return recent(a) < recent(b); });
    // Null only when even the top-ranked layout is empty, meaning none has rows.
    return last->rows.empty() ? nullptr : &last->rows;
}

}  // namespace tessarel::testing
