#include "text_field/field_store.h"

#include "text_field/caret_blink.h"

#include "glyph_atlas/toolkit_internals.h"

#include <algorithm>
#include <cmath>

namespace tessarel {

namespace {

void free_store(ImGuiContext*, ImGuiContextHook* hook) { delete static_cast<FieldStore*>(hook->UserData); }

FieldStore* current_store() {
    ImGuiContext* g = ImGui::GetCurrentContext();
    return g ? &field_store(*g) : nullptr;
}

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

TextOwner::TextOwner(std::uint64_t id, Names names)
    : store_(field_store(*GImGui)), outer_(store_.owner), outer_by_place_(store_.owner_names_by_place) {
    store_.owner = id;
    store_.owner_names_by_place = names == Names::by_place;
}

TextOwner::~TextOwner() {
    store_.owner = outer_;
    store_.owner_names_by_place = outer_by_place_;
}

FieldKey field_key(const FieldStore& store, const char* label, ImGuiID id) {
    return FieldKey{store.owner, store.owner_names_by_place ? id : ImHashStr(label)};
}

bool edits_owner(const FieldStore& store) { return store.edit_key.text == store.owner; }

void begin_edit(FieldStore& store, ImGuiID id, FieldKey key, const std::string& text, bool single_line) {
    if (store.edit_id != 0) end_edit(store);
    engine::load(store.edit, text, single_line);
    store.edit.history = take(store.shelf, key, text);
    store.edit_id = id;
    store.edit_key = key;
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
    park(store.shelf, store.edit_key, store.edit.text, std::move(store.edit.history));
    store.edit.history = EditHistory{};
    store.edit_id = 0;
    store.edit_key = FieldKey{};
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
    store->edit_key = FieldKey{};
    store->dragging = false;
    store->edit.history = EditHistory{};
    forget_all(store->shelf);
}

}  // namespace tessarel
