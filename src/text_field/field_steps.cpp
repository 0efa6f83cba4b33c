/*
 * Runs the per-frame steps shared by both field shapes, around a FieldTurn that each step fills
 * in. start_turn finds the field's id and key and drops an edit that no longer belongs to it.
 * add_field registers the item and reads hover and clicks. take_up_edit, bind_edit, hold_input,
 * take_mouse and take_change then drive the single edit kept in the context's FieldStore. The
 * drawing helpers frame the field, push its clip and draw the hint and caret.
 */
#include "text_field/field_steps.h"

#include "glyph_atlas/glyph_coverage.h"

namespace tessarel {

FieldTurn start_turn(const char* label) {
    ImGuiContext& g = *GImGui;
    FieldTurn turn;
    turn.label = label;
    turn.id = g.CurrentWindow->GetID(label);
    turn.store = &field_store(g);
    FieldStore& store = *turn.store;
    // The key names the text under the current TextOwner, so the same id drawing another record's
    // text does not continue this edit.
    turn.key = field_key(store, label, turn.id);
    // The edit of another text drawn in this place (its list changed since)
    // ends too: its history goes with that text.
    if (store.edit_id == turn.id && (g.ActiveId != turn.id || store.edit_key != turn.key)) end_edit(store);
    turn.active = store.edit_id == turn.id;
    // The toolkit still holds this item active, but no edit of it is in progress, so the item lets
    // go rather than stay active with no buffer.
    if (g.ActiveId == turn.id && !turn.active) ImGui::ClearActiveID();
    // Only the field being edited counts blink time, so the caret phase is advanced once per edit
    // and not by every field drawn.
    if (turn.active) advance_blink(store);
    return turn;
}

bool add_field(FieldTurn& turn) {
    ImGuiContext& g = *GImGui;
    // A frame clipped away is not added, and the caller skips the rest of the field's steps.
    if (!ImGui::ItemAdd(turn.frame, turn.id, &turn.frame, ImGuiItemFlags_Inputable)) return false;
    IMGUI_TEST_ENGINE_ITEM_INFO(turn.id, turn.label, g.LastItemData.StatusFlags | ImGuiItemStatusFlags_Inputable);
    turn.hovered = ImGui::ItemHoverable(turn.frame, turn.id, g.LastItemData.InFlags);
    if (turn.hovered) g.MouseCursor = ImGuiMouseCursor_TextInput;
    turn.clicked = turn.hovered && g.IO.MouseClicked[0];
    // Keyboard navigation starts the edit only for an item it has not already made active. It does
    // so when it prefers input, or when the navigation came from the keyboard.
    turn.by_nav =
        g.ActiveId != turn.id && g.NavActivateId == turn.id &&
        ((g.NavActivateFlags & ImGuiActivateFlags_PreferInput) || g.NavInputSource == ImGuiInputSource_Keyboard);
    return true;
}

bool take_up_edit(FieldTurn& turn, const std::string& text, bool single_line) {
    // An edit already in progress is never restarted, so a click inside the field moves the caret
    // instead of reloading the text.
    if (turn.active || !(turn.clicked || turn.by_nav)) return false;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    begin_edit(*turn.store, turn.id, turn.key, text, single_line);
    ImGui::SetActiveID(turn.id, window);
    ImGui::SetFocusID(turn.id, window);
    ImGui::FocusWindow(window);
    turn.active = true;
    return true;
}

void bind_edit(FieldStore& store, const std::string& text, bool single_line) {
    // The buffer is reloaded only when the caller's text differs from it, so an unchanged text
    // keeps its caret, selection and steps.
    if (store.edit.text != text) engine::load(store.edit, text, single_line);
}

void hold_input(const FieldTurn& turn) {
    ImGuiContext& g = *GImGui;
    // The press that started here stays this item's, so dragging over other items does not reach
    // them.
    if (turn.clicked) ImGui::SetKeyOwner(ImGuiKey_MouseLeft, turn.id);
    // Overlap is allowed only while the button is up, so other items can take hover then but not
    // during a drag.
    g.ActiveIdAllowOverlap = !g.IO.MouseDown[0];
    // Asks the platform to keep the text input, such as an on-screen keyboard or an input method,
    // on in the next frame.
    g.WantTextInputNextFrame = 1;
}

MouseTurn take_mouse(FieldTurn& turn, float x, float y) {
    const ImGuiIO& io = ImGui::GetIO();
    FieldStore& store = *turn.store;
    EditBuffer& edit = store.edit;
    MouseTurn done = MouseTurn::none;
    // A double click selects the word under it and ends the drag, so moving afterwards does not
    // stretch the selection. Shift with a double click is handled as a plain Shift-click below.
    if (turn.hovered && io.MouseClickedCount[0] >= 2 && !io.KeyShift) {
        engine::click(edit, x, y);
        engine::select_word(edit);
        store.dragging = false;
        done = MouseTurn::chose;
    } else if (turn.clicked) {
        // A Shift-click extends the selection to the point instead of moving the caret.
        if (io.KeyShift)
            engine::drag(edit, x, y);
        else
            engine::click(edit, x, y);
        store.dragging = true;
        done = MouseTurn::chose;
    } else if (io.MouseClicked[0]) {
        done = MouseTurn::left;  // a click anywhere else ends the edit
        turn.leave = true;
    } else if (store.dragging && io.MouseDown[0] && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
        engine::drag(edit, x, y);
        done = MouseTurn::dragged;
    }
    // Releasing the button ends the drag in any branch.
    if (!io.MouseDown[0]) store.dragging = false;
    return done;
}

bool take_change(FieldStore& store, std::string& text) {
    if (!engine::take_edit(store.edit)) return false;
    fit_histories(store);
    // An edit can end on the text it started from, for example after undo, and then text is left
    // untouched and reported as unchanged.
    if (store.edit.text == text) return false;
    text.assign(store.edit.text);
    return true;
}

// A null or empty hint never shows. A non-empty hint shows only while the text is empty.
bool shows_hint(std::string_view shown, const char* hint) { return shown.empty() && hint && *hint; }

std::optional<ImRect> begin_field_drawing(const FieldTurn& turn, std::string_view shown, const char* hint) {
    ImGuiContext& g = *GImGui;
    ImGui::RenderNavHighlight(turn.frame, turn.id);
    ImGui::RenderFrame(turn.frame.Min, turn.frame.Max, ImGui::GetColorU32(ImGuiCol_FrameBg), true,
                       g.Style.FrameRounding);
    // Logged as the toolkit logs its fields, the hint while it shows.
    if (g.LogEnabled) {
        ImGui::LogSetNextTextDecoration("{", "}");
        // The log gets the hint while it shows, else the text itself, inside braces.
        if (shows_hint(shown, hint))
            ImGui::LogRenderedText(&turn.origin, hint);
        else
            ImGui::LogRenderedText(&turn.origin, shown.data(), shown.data() + shown.size());
    }
    ImGuiWindow* window = g.CurrentWindow;
    ImRect clip = turn.frame;
    clip.ClipWith(window->ClipRect);
    // When the frame lies wholly outside the window's clip, nothing is pushed. Callers pop the
    // clip only when a rectangle is returned.
    if (clip.GetWidth() <= 0.0f || clip.GetHeight() <= 0.0f) return std::nullopt;
    window->DrawList->PushClipRect(clip.Min, clip.Max, false);
    return clip;
}

void draw_hint(ImDrawList& list, ImVec2 at, const char* hint) {
    // The hint's glyphs are requested before drawing, as for any text the atlas may not hold yet.
    request_glyphs(hint);
    list.AddText(ImGui::GetFont(), ImGui::GetFontSize(), at, ImGui::GetColorU32(ImGuiCol_TextDisabled), hint);
}

void draw_caret(ImDrawList& list, FieldStore& store, ImVec2 at, float size) {
    ImGuiContext& g = *GImGui;
    // The line runs from half a pixel below the row top to 1.5 pixels above its foot. For a row at
    // y 100 and size 16, it is drawn from 100.5 to 114.5.
    if (caret_shows(store))
        list.AddLine(ImVec2(at.x, at.y + 0.5f), ImVec2(at.x, at.y + size - 1.5f), ImGui::GetColorU32(ImGuiCol_Text));
    // The input method's place is set in every frame the caret is drawn, even while the blink
    // hides it, one pixel left of the caret.
    g.PlatformImeData.WantVisible = true;
    g.PlatformImeData.InputPos = ImVec2(at.x - 1.0f, at.y);
    g.PlatformImeData.InputLineHeight = size;
}

}  // namespace tessarel
