/*
 * Exposes to tests the byte size and limit of the text fields' histories in the current context's
 * field store; with no current context, both do nothing and the reader returns 0.
 */
#include "field_history.h"

#include "text_field/field_store.h"
#include "text_field/history_shelf.h"

#include <imgui.h>

namespace tessarel::testing {

std::size_t field_history_bytes() {
    ImGuiContext* g = ImGui::GetCurrentContext();
    if (!g) return 0;
    const FieldStore& store = field_store(*g);
    return held_bytes(store.shelf, store.edit.history);
}

void set_field_history_limit(std::size_t bytes) {
    ImGuiContext* g = ImGui::GetCurrentContext();
    if (!g) return;
    FieldStore& store = field_store(*g);
    store.shelf.limit = bytes;
    // Applies the new limit straight away instead of waiting for a later edit.
    fit_histories(store);
}

}  // namespace tessarel::testing
