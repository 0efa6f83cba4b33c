#include "text_field/field_store.h"

#include "text_field/caret_blink.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace tessarel {

namespace {

void free_store(ImGuiContext*, ImGuiContextHook* hook) { delete static_cast<FieldStore*>(hook->UserData); }

FieldStore* current_store() {
    ImGuiContext* g = ImGui::GetCurrentContext();
    return g ? &field_store(*g) : nullptr;
}

std::uintptr_t address_of(const std::string* text) { return reinterpret_cast<std::uintptr_t>(text); }

}  // namespace

FieldStore& field_store(ImGuiContext& g) {
    // Every note row asks for the store, drawn or not: the name is hashed once.
    static const ImGuiID owner = ImHashStr("tessarel text fields");
    for (const ImGuiContextHook& hook : g.Hooks)
        if (hook.Owner == owner) return *static_cast<FieldStore*>(hook.UserData);
    ImGuiContextHook hook;
    hook.Type = ImGuiContextHookType_Shutdown;
    hook.Owner = owner;
    hook.Callback = free_store;
    hook.UserData = new FieldStore;
    ImGui::AddContextHook(&g, &hook);
    return *static_cast<FieldStore*>(hook.UserData);
}

void begin_edit(FieldStore& store, ImGuiID id, std::string& text, bool single_line) {
    if (store.edit_id != 0) end_edit(store);
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    engine::load(store.edit, text, single_line);
    store.edit.history = take(store.shelf, id, text, address_of(&text));
    store.edit_scopes.assign(window->IDStack.begin(), window->IDStack.end());
    store.edit_id = id;
    store.bound = &text;
    restart_blink(store);
    store.scroll_x = 0.0f;
    store.dragging = false;
    store.follow_next = false;
}

void end_edit(FieldStore& store) {
    if (store.edit_id == 0) return;
    if (GImGui->ActiveId == store.edit_id) ImGui::ClearActiveID();
    engine::refresh(store.edit);
    engine::end_step(store.edit);
    park(store.shelf, store.edit_id, store.edit.text, address_of(store.bound), std::move(store.edit_scopes),
         std::move(store.edit.history));
    store.edit.history = EditHistory{};
    store.edit_scopes.clear();
    store.edit_id = 0;
    store.bound = nullptr;
    store.dragging = false;
    fit_histories(store);
}

void fit_histories(FieldStore& store) { fit_limit(store.shelf, store.edit.history); }

void keep_in_view(const ImRect& rect) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // A child window that fits its content takes its new height a frame
    // late, and its parent would cut the scroll short at the old one: the
    // parents learn now how far the content reaches (with the spacing the
    // scroll keeps below it).
    const float reach = rect.Max.y + ImGui::GetStyle().ItemSpacing.y;
    for (ImGuiWindow* w = window;
         w->ParentWindow && (w->Flags & ImGuiWindowFlags_ChildWindow) && (w->ChildFlags & ImGuiChildFlags_AutoResizeY);
         w = w->ParentWindow)
        w->ParentWindow->DC.CursorMaxPos.y = std::max(w->ParentWindow->DC.CursorMaxPos.y, reach);
    ImGui::ScrollToRect(window, rect, ImGuiScrollFlags_KeepVisibleEdgeY);
}

// Counted by the toolkit's clock, not the frames' time steps: the clock stays
// real when the runner shortens a step (text_field/caret_blink.h), and a field
// drawn twice in a frame counts the frame once.
void advance_blink(FieldStore& store) {
    const double now = GImGui->Time;
    store.blink += static_cast<float>(now - store.blink_time);
    store.blink_time = now;
}

void restart_blink(FieldStore& store) {
    store.blink = caret_restart_phase;
    store.blink_time = GImGui->Time;
}

bool caret_shows(FieldStore& store) {
    store.caret_frame = ImGui::GetFrameCount();
    return caret_shown(store.blink);
}

void forget_field_histories() {
    FieldStore* store = current_store();
    if (!store) return;
    if (store->edit_id != 0 && GImGui->ActiveId == store->edit_id) ImGui::ClearActiveID();
    store->edit_id = 0;
    store->bound = nullptr;
    store->dragging = false;
    store->edit.history = EditHistory{};
    store->edit_scopes.clear();
    forget_all(store->shelf);
}

void forget_field_histories_within(ImGuiID scope) {
    FieldStore* store = current_store();
    if (!store) return;
    forget_within(store->shelf, scope);
    const auto& scopes = store->edit_scopes;
    if (store->edit_id != 0 && std::find(scopes.begin(), scopes.end(), scope) != scopes.end())
        store->edit.history = EditHistory{};
}

void forget_field_histories_in(const void* first, const void* last) {
    FieldStore* store = current_store();
    if (!store) return;
    const auto from = reinterpret_cast<std::uintptr_t>(first);
    const auto to = reinterpret_cast<std::uintptr_t>(last);
    forget_held_in(store->shelf, from, to);
    const std::uintptr_t bound = address_of(store->bound);
    if (store->edit_id != 0 && bound >= from && bound < to) store->edit.history = EditHistory{};
}

void move_field_histories(std::uintptr_t first, std::uintptr_t last, std::uintptr_t to) {
    FieldStore* store = current_store();
    if (!store) return;
    move_held_in(store->shelf, first, last, to);
    const std::uintptr_t bound = address_of(store->bound);
    if (store->edit_id != 0 && bound >= first && bound < last)
        store->bound = reinterpret_cast<const std::string*>(to + (bound - first));
}

std::size_t field_history_bytes() {
    const FieldStore* store = current_store();
    return store ? held_bytes(store->shelf, store->edit.history) : 0;
}

void set_field_history_limit(std::size_t bytes) {
    if (FieldStore* store = current_store()) {
        store->shelf.limit = bytes;
        fit_histories(*store);
    }
}

}  // namespace tessarel
