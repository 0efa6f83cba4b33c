#include "text_field/wrapped_field.h"

#include "glyph_atlas/glyph_coverage.h"
#include "text_field/caret_blink.h"
#include "text_field/text_engine.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tessarel {

namespace {

// The rows of a field not being edited, kept for as long as its text, width
// and font stay the same.
struct FieldLayout {
    std::string text;
    const ImFont* font = nullptr;
    float size = 0.0f;
    float wrap_width = 0.0f;
    int glyphs = 0;
    std::vector<TextRow> rows;
    int used = 0;  // frame count
};

struct FieldStore {
    std::unordered_map<const std::string*, FieldLayout> layouts;  // by the text's owner
    // The one edit in progress.
    ImGuiID edit_id = 0;
    ImGuiID last_id = 0;  // the field edited last, whose history edit still holds
    const std::string* bound = nullptr;
    EditBuffer edit;
    float blink = 0.0f;
    bool dragging = false;
    int pruned = 0;
};

void free_store(ImGuiContext*, ImGuiContextHook* hook) { delete static_cast<FieldStore*>(hook->UserData); }

// The context's store, made on first use and freed with the context.
FieldStore& field_store(ImGuiContext& g) {
    const ImGuiID owner = ImHashStr("tessarel wrapped fields");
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

float inner_width(float width) { return width - 2.0f * ImGui::GetStyle().FramePadding.x; }

const std::vector<TextRow>& layout_rows(FieldStore& store, const std::string& text, float wrap_width) {
    ImGuiContext& g = *GImGui;
    if (g.FrameCount - store.pruned >= 256) {
        store.pruned = g.FrameCount;
        std::erase_if(store.layouts, [&](const auto& item) { return item.second.used + 2 < g.FrameCount; });
    }
    FieldLayout& layout = store.layouts[&text];
    layout.used = g.FrameCount;
    const ImFont* font = g.Font;
    if (layout.rows.empty() || layout.font != font || layout.size != g.FontSize || layout.wrap_width != wrap_width ||
        layout.glyphs != font->Glyphs.Size || layout.text != text) {
        request_glyphs(text);
        layout.text = text;
        layout.font = font;
        layout.size = g.FontSize;
        layout.wrap_width = wrap_width;
        layout.glyphs = font->Glyphs.Size;
        layout.rows = break_rows(text, *font, g.FontSize, wrap_width);
    }
    return layout.rows;
}

bool editing(const FieldStore& store, const std::string& text) {
    return store.edit_id != 0 && store.edit_id == GImGui->ActiveId && store.bound == &text && store.edit.text == text;
}

const std::vector<TextRow>& rows_for(FieldStore& store, const std::string& text, float width) {
    if (editing(store, text)) {
        set_layout(store.edit, *GImGui->Font, GImGui->FontSize, inner_width(width));
        return store.edit.rows;
    }
    return layout_rows(store, text, inner_width(width));
}

float height_of(std::size_t rows, float min_rows, float min_height) {
    const float shown = std::max(static_cast<float>(rows), min_rows);
    const float height = shown * ImGui::GetFontSize() + 2.0f * ImGui::GetStyle().FramePadding.y;
    return std::max(height, min_height);
}

void end_edit(FieldStore& store) {
    if (store.edit_id != 0 && GImGui->ActiveId == store.edit_id) ImGui::ClearActiveID();
    if (store.edit_id != 0) store.last_id = store.edit_id;
    store.edit_id = 0;
    store.bound = nullptr;
    store.dragging = false;
}

bool allowed_character(unsigned int c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

// Keys and typed text of this frame; returns true when the caret should be
// kept in view.
bool handle_keys(FieldStore& store, ImGuiID id, float page_rows, bool& leave) {
    ImGuiContext& g = *GImGui;
    ImGuiIO& io = g.IO;
    EditBuffer& edit = store.edit;
    bool acted = false;
    if (io.InputQueueCharacters.Size > 0) {
        // Ctrl shortcuts send no text; AltGr (Ctrl and Alt) does.
        if (!(io.KeyCtrl && !io.KeyAlt))
            for (const ImWchar c : io.InputQueueCharacters)
                if (c != '\t' && allowed_character(c)) type(edit, static_cast<char32_t>(c)), acted = true;
        io.InputQueueCharacters.resize(0);
    }
    if (g.ActiveIdIsJustActivated) return acted;
    const bool shift = io.KeyShift;
    const bool word = io.KeyCtrl;
    const ImGuiInputFlags repeat = ImGuiInputFlags_Repeat;
    const bool has_selection = selection(edit).first != selection(edit).last;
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
    const int page = std::max(1, static_cast<int>(page_rows));
    if (ImGui::IsKeyPressed(ImGuiKey_LeftArrow))
        move(edit, word ? Move::WordLeft : Move::Left, shift);
    else if (ImGui::IsKeyPressed(ImGuiKey_RightArrow))
        move(edit, word ? Move::WordRight : Move::Right, shift);
    else if (ImGui::IsKeyPressed(ImGuiKey_UpArrow))
        move(edit, Move::Up, shift);
    else if (ImGui::IsKeyPressed(ImGuiKey_DownArrow))
        move(edit, Move::Down, shift);
    else if (ImGui::IsKeyPressed(ImGuiKey_PageUp))
        move(edit, Move::Up, shift, page);
    else if (ImGui::IsKeyPressed(ImGuiKey_PageDown))
        move(edit, Move::Down, shift, page);
    else if (ImGui::IsKeyPressed(ImGuiKey_Home))
        move(edit, word ? Move::TextStart : Move::RowStart, shift);
    else if (ImGui::IsKeyPressed(ImGuiKey_End))
        move(edit, word ? Move::TextEnd : Move::RowEnd, shift);
    else if (ImGui::IsKeyPressed(ImGuiKey_Delete) && !is_cut)
        erase(edit, true, word);
    else if (ImGui::IsKeyPressed(ImGuiKey_Backspace))
        erase(edit, false, word);
    else if (ImGui::IsKeyPressed(ImGuiKey_Enter) || ImGui::IsKeyPressed(ImGuiKey_KeypadEnter))
        type(edit, '\n');
    else if (ImGui::IsKeyPressed(ImGuiKey_Escape, false))
        leave = true;
    else if (is_undo)
        undo(edit);
    else if (is_redo)
        redo(edit);
    else if (is_select_all)
        select_all(edit);
    else if ((is_cut || is_copy) && has_selection) {
        // The clipboard ends at a NUL: leave NULs out rather than the rest.
        std::string copied = selected_text(edit);
        std::erase(copied, '\0');
        ImGui::SetClipboardText(copied.c_str());
        if (is_cut) cut(edit);
    } else if (is_paste) {
        if (const char* pasted = ImGui::GetClipboardText()) paste(edit, pasted);
    } else {
        return acted;
    }
    return true;
}

void draw_selection(ImDrawList& list, EditBuffer& edit, ImVec2 origin, RowRange range) {
    const UnitRange chosen = selection(edit);
    if (chosen.first == chosen.last) return;
    const ImU32 colour = ImGui::GetColorU32(ImGuiCol_TextSelectedBg);
    const float size = edit.size;
    for (std::size_t r = range.first; r < range.last; ++r) {
        const TextRow& row = edit.rows[r];
        const int row_first = static_cast<int>(row.first_unit);
        const int row_last = static_cast<int>(row.first_unit + row.units);
        if (chosen.last <= row_first || chosen.first >= std::max(row_last, row_first + 1)) continue;
        const float x0 = x_in_row(edit, r, std::max(chosen.first, row_first));
        float x1 = x_in_row(edit, r, std::min(chosen.last, row_last));
        // A chosen line break shows as a little space, as in the toolkit's fields.
        if (x1 - x0 <= 0.0f) x1 = x0 + std::trunc(unit_advance(*edit.font, size, ' ') * 0.5f);
        const float y = origin.y + static_cast<float>(r) * size;
        list.AddRectFilled(ImVec2(origin.x + x0, y), ImVec2(origin.x + x1, y + size), colour);
    }
}

}  // namespace

float wrapped_field_height(const std::string& text, float width, float min_rows, float min_height) {
    FieldStore& store = field_store(*GImGui);
    return height_of(rows_for(store, text, width).size(), min_rows, min_height);
}

const std::vector<TextRow>* wrapped_field_rows(const std::string& text) {
    FieldStore& store = field_store(*GImGui);
    if (editing(store, text)) return &store.edit.rows;
    const auto found = store.layouts.find(&text);
    return found == store.layouts.end() ? nullptr : &found->second.rows;
}

bool wrapped_field(const char* label, std::string& text, const char* hint, float width, float min_rows,
                   float min_height) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    ImGuiIO& io = g.IO;
    const ImGuiStyle& style = g.Style;
    const ImGuiID id = window->GetID(label);
    FieldStore& store = field_store(g);
    if (!(width >= 0.0f)) width = 0.0f;

    // An edit ended elsewhere (a click on another item, a project replaced).
    if (store.edit_id == id && g.ActiveId != id) store.edit_id = 0, store.bound = nullptr;
    bool active = store.edit_id == id;
    if (g.ActiveId == id && !active) ImGui::ClearActiveID();
    if (active) {
        store.bound = &text;
        // Text changed under the field by someone else: edit that text.
        if (store.edit.text != text) load(store.edit, text);
    }

    const std::vector<TextRow>* rows = &rows_for(store, text, width);
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect frame(pos, ImVec2(pos.x + width, pos.y + height_of(rows->size(), min_rows, min_height)));
    ImGui::ItemSize(frame, style.FramePadding.y);
    if (!ImGui::ItemAdd(frame, id, &frame, ImGuiItemFlags_Inputable)) return false;
    IMGUI_TEST_ENGINE_ITEM_INFO(id, label, g.LastItemData.StatusFlags | ImGuiItemStatusFlags_Inputable);
    const bool hovered = ImGui::ItemHoverable(frame, id, g.LastItemData.InFlags);
    if (hovered) g.MouseCursor = ImGuiMouseCursor_TextInput;

    const bool clicked = hovered && io.MouseClicked[0];
    const bool by_nav =
        g.ActiveId != id && g.NavActivateId == id &&
        ((g.NavActivateFlags & ImGuiActivateFlags_PreferInput) || g.NavInputSource == ImGuiInputSource_Keyboard);
    if ((clicked || by_nav) && !active) {
        if (store.edit_id != 0) end_edit(store);
        // Back in the field edited last, with its text unchanged: its undo
        // history goes on.
        refresh(store.edit);
        if (store.last_id != id || store.edit.text != text) load(store.edit, text);
        store.edit_id = id;
        store.bound = &text;
        store.blink = caret_restart_phase;
        ImGui::SetActiveID(id, window);
        ImGui::SetFocusID(id, window);
        ImGui::FocusWindow(window);
        active = true;
        rows = &rows_for(store, text, width);
    }

    const ImVec2 origin(frame.Min.x + style.FramePadding.x, frame.Min.y + style.FramePadding.y);
    const float size = g.FontSize;
    bool changed = false;
    if (active) {
        EditBuffer& edit = store.edit;
        if (clicked) ImGui::SetKeyOwner(ImGuiKey_MouseLeft, id);
        g.ActiveIdUsingNavDirMask |=
            (1 << ImGuiDir_Left) | (1 << ImGuiDir_Right) | (1 << ImGuiDir_Up) | (1 << ImGuiDir_Down);
        for (const ImGuiKey key : {ImGuiKey_Home, ImGuiKey_End, ImGuiKey_PageUp, ImGuiKey_PageDown, ImGuiKey_Escape})
            ImGui::SetKeyOwner(key, id);
        g.ActiveIdAllowOverlap = !io.MouseDown[0];
        g.WantTextInputNextFrame = 1;

        bool leave = false;
        bool follow = false;
        const float mx = io.MousePos.x - origin.x;
        const float my = io.MousePos.y - origin.y;
        if (hovered && io.MouseClickedCount[0] >= 2 && !io.KeyShift) {
            click(edit, mx, my);
            select_word(edit);
            store.dragging = false;
            store.blink = caret_restart_phase;
        } else if (clicked) {
            if (io.KeyShift)
                drag(edit, mx, my);
            else
                click(edit, mx, my);
            store.dragging = true;
            store.blink = caret_restart_phase;
        } else if (io.MouseClicked[0]) {
            leave = true;  // a click anywhere else ends the edit
        } else if (store.dragging && io.MouseDown[0] && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
            drag(edit, mx, my);
            follow = true;
        }
        if (!io.MouseDown[0]) store.dragging = false;

        const float page_rows = std::max(1.0f, window->InnerRect.GetHeight() / std::max(size, 1.0f) - 1.0f);
        if (!leave && handle_keys(store, id, page_rows, leave)) follow = true, store.blink = caret_restart_phase;
        if (refresh(edit)) {
            text.assign(edit.text);
            changed = true;
            ImGui::MarkItemEdited(id);
        }
        set_layout(edit, *g.Font, size, inner_width(width));
        rows = &edit.rows;
        if (leave) {
            end_edit(store);
            active = false;
        } else if (follow) {
            const CaretPlace place = caret_place(edit);
            const float y = origin.y + static_cast<float>(place.row) * size;
            const float x = origin.x + std::min(place.x, std::max(inner_width(width), 0.0f));
            ImGui::ScrollToRect(window, ImRect(x, y, x + 1.0f, y + size), ImGuiScrollFlags_KeepVisibleEdgeY);
        }
    }

    // Drawing: the toolkit's frame, then only the rows that show.
    ImGui::RenderNavHighlight(frame, id);
    ImGui::RenderFrame(frame.Min, frame.Max, ImGui::GetColorU32(ImGuiCol_FrameBg), true, style.FrameRounding);
    const std::string& shown = active ? store.edit.text : text;
    const bool shows_hint = shown.empty() && hint && *hint;
    // Logged as the toolkit logs its fields, the hint while it shows.
    if (g.LogEnabled) {
        ImGui::LogSetNextTextDecoration("{", "}");
        if (shows_hint)
            ImGui::LogRenderedText(&origin, hint);
        else
            ImGui::LogRenderedText(&origin, shown.data(), shown.data() + shown.size());
    }
    ImDrawList& list = *window->DrawList;
    ImRect clip = frame;
    clip.ClipWith(window->ClipRect);
    if (clip.GetWidth() <= 0.0f || clip.GetHeight() <= 0.0f) return changed;
    list.PushClipRect(clip.Min, clip.Max, false);
    const RowRange range = visible_rows(rows->size(), origin.y, size, clip.Min.y, clip.Max.y);
    if (active) draw_selection(list, store.edit, origin, range);
    if (shows_hint) {
        request_glyphs(hint);
        list.AddText(g.Font, size, origin, ImGui::GetColorU32(ImGuiCol_TextDisabled), hint);
    } else {
        draw_rows(list, *g.Font, size, origin, ImGui::GetColorU32(ImGuiCol_Text), shown, *rows, range);
    }
    if (active) {
        store.blink += io.DeltaTime;
        note_caret(store.blink);
        const bool blink_on = caret_shown(store.blink);
        const CaretPlace place = caret_place(store.edit);
        const float x = std::trunc(origin.x + std::min(place.x, std::max(inner_width(width), 0.0f)));
        const float y = origin.y + static_cast<float>(place.row) * size;
        if (blink_on) list.AddLine(ImVec2(x, y + 0.5f), ImVec2(x, y + size - 1.5f), ImGui::GetColorU32(ImGuiCol_Text));
        g.PlatformImeData.WantVisible = true;
        g.PlatformImeData.InputPos = ImVec2(x - 1.0f, y);
        g.PlatformImeData.InputLineHeight = size;
    }
    list.PopClipRect();
    return changed;
}

}  // namespace tessarel
