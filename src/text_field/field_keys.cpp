/*
 * Applies one frame of keyboard input to the edit buffer. Typed characters go in first. Then at
 * most one key or shortcut is acted on, chosen in a fixed order with arrows and movement ahead of
 * the shortcuts. The result tells the caller whether the caret should be kept in view.
 * claim_field_keys is meant to run while the field is edited, so that keyboard navigation leaves
 * these keys to it.
 */
#include "text_field/field_keys.h"

#include "text_field/field_input.h"
#include "text_field/field_store.h"

#include "glyph_atlas/toolkit_internals.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tessarel {

void claim_field_keys(ImGuiID id, bool single_line) {
    ImGuiContext& g = *GImGui;
    // Left and Right always move the caret, so navigation may not use them. Up and Down are taken
    // only where there are rows to move between.
    g.ActiveIdUsingNavDirMask |= (1 << ImGuiDir_Left) | (1 << ImGuiDir_Right);
    if (!single_line) g.ActiveIdUsingNavDirMask |= (1 << ImGuiDir_Up) | (1 << ImGuiDir_Down);
    // Owning these keys routes their presses to this item while it is edited.
    for (const ImGuiKey key : {ImGuiKey_Home, ImGuiKey_End, ImGuiKey_Escape}) ImGui::SetKeyOwner(key, id);
    if (!single_line)
        for (const ImGuiKey key : {ImGuiKey_PageUp, ImGuiKey_PageDown}) ImGui::SetKeyOwner(key, id);
}

bool field_keys(EditBuffer& edit, ImGuiID id, float page_rows, bool& leave) {
    ImGuiContext& g = *GImGui;
    ImGuiIO& io = g.IO;
    bool acted = false;
    // AltGr arrives as Ctrl together with Alt, so only Ctrl without Alt drops the typed text.
    if (io.InputQueueCharacters.Size > 0) {
        // Ctrl shortcuts send no text; AltGr (Ctrl and Alt) does.
        if (!(io.KeyCtrl && !io.KeyAlt))
            for (const ImWchar c : io.InputQueueCharacters) {
                if (!is_typed_character(c)) continue;
                engine::type(edit, static_cast<char32_t>(c));
                acted = true;
            }
        // The queue is emptied even when its characters are refused, so no other item receives
        // them this frame.
        io.InputQueueCharacters.resize(0);
    }
    // In the frame the edit was just taken up, only typed text applies. The key that chose the
    // field is not also acted on as an edit.
    if (g.ActiveIdIsJustActivated) return acted;
    const bool rows = !edit.single_line;
    const bool shift = io.KeyShift;
    const bool word = io.KeyCtrl;
    const ImGuiInputFlags repeat = ImGuiInputFlags_Repeat;
    const bool has_selection = engine::selection(edit).first != engine::selection(edit).last;
    // Shift+Delete counts as cut, which is why the plain Delete branch below yields when is_cut
    // holds.
    const bool is_cut = (ImGui::Shortcut(ImGuiMod_Ctrl | ImGuiKey_X, id, repeat) ||
                         ImGui::Shortcut(ImGuiMod_Shift | ImGuiKey_Delete, id, repeat));
    const bool is_copy =
        ImGui::Shortcut(ImGuiMod_Ctrl | ImGuiKey_C, id) || ImGui::Shortcut(ImGuiMod_Ctrl | ImGuiKey_Insert, id);
    const bool is_paste = ImGui::Shortcut(ImGuiMod_Ctrl | ImGuiKey_V, id, repeat) ||
                          ImGui::Shortcut(ImGuiMod_Shift | ImGuiKey_Insert, id, repeat);
    const bool is_undo = ImGui::Shortcut(ImGuiMod_Ctrl | ImGuiKey_Z, id, repeat);
    const bool is_redo = ImGui::Shortcut(ImGuiMod_Ctrl | ImGuiKey_Y, id, repeat) ||
                         ImGui::Shortcut(ImGuiMod_Ctrl | ImGuiMod_Shift | ImGuiKey_Z, id, repeat);
    const bool is_select_all = ImGui::Shortcut(ImGuiMod_Ctrl | ImGuiKey_A, id);
    // Fractional rows are cut down, but at least one: 12.7 rows moves 12, and 0.4 moves 1.
    const int page = std::max(1, static_cast<int>(page_rows));
    // Ctrl turns Left and Right into word moves, and Home and End into moves to the whole text's
    // start or end. Shift extends the selection in every move.
    if (ImGui::IsKeyPressed(ImGuiKey_LeftArrow))
        engine::move(edit, word ? Move::WordLeft : Move::Left, shift);
    else if (ImGui::IsKeyPressed(ImGuiKey_RightArrow))
        engine::move(edit, word ? Move::WordRight : Move::Right, shift);
    else if (rows && ImGui::IsKeyPressed(ImGuiKey_UpArrow))
        engine::move(edit, Move::Up, shift);
    else if (rows && ImGui::IsKeyPressed(ImGuiKey_DownArrow))
        engine::move(edit, Move::Down, shift);
    else if (rows && ImGui::IsKeyPressed(ImGuiKey_PageUp))
        engine::move(edit, Move::Up, shift, page);
    else if (rows && ImGui::IsKeyPressed(ImGuiKey_PageDown))
        engine::move(edit, Move::Down, shift, page);
    else if (ImGui::IsKeyPressed(ImGuiKey_Home))
        engine::move(edit, word ? Move::TextStart : Move::RowStart, shift);
    else if (ImGui::IsKeyPressed(ImGuiKey_End))
        engine::move(edit, word ? Move::TextEnd : Move::RowEnd, shift);
    else if (ImGui::IsKeyPressed(ImGuiKey_Delete) && !is_cut)
        engine::erase(edit, true, word);
    else if (ImGui::IsKeyPressed(ImGuiKey_Backspace))
        engine::erase(edit, false, word);
    else if (ImGui::IsKeyPressed(ImGuiKey_Enter) || ImGui::IsKeyPressed(ImGuiKey_KeypadEnter)) {
        // In a note Enter types a line break. On a single line it ends the edit instead.
        if (rows)
            engine::type(edit, '\n');
        else
            leave = true;
    } else if (ImGui::IsKeyPressed(ImGuiKey_Escape, false))
        leave = true;
    else if (is_undo)
        engine::undo(edit);
    else if (is_redo)
        engine::redo(edit);
    else if (is_select_all)
        engine::select_all(edit);
    else if ((is_cut || is_copy) && has_selection) {
        // The clipboard ends at a NUL: leave NULs out rather than the rest.
        std::string copied = engine::selected_text(edit);
        // Example: a selection "a\0b" is copied as "ab".
        std::erase(copied, '\0');
        ImGui::SetClipboardText(copied.c_str());
        // The cut happens only after the clipboard holds the text. A cut or copy with nothing
        // selected falls through to the later branches.
        if (is_cut) engine::cut(edit);
    } else if (is_paste) {
        if (const char* pasted = ImGui::GetClipboardText()) {
            const std::string_view text(pasted);
            // A refused paste leaves the text as it was. Its byte count is left in the store for
            // the frame to report once.
            if (!engine::paste(edit, text)) field_store(g).refused_paste_bytes = text.size();
        }
    } else {
        // No key acted, so the result is only whether any character was typed.
        return acted;
    }
    // Every handled key asks for the caret in view, including Escape and Enter that end the edit.
    return true;
}

}  // namespace tessarel
