#include "text_field/wrapped_field.h"

#include "glyph_atlas/atlas_generation.h"
#include "glyph_atlas/glyph_coverage.h"
#include "text_field/caret_blink.h"
#include "text_field/field_keys.h"
#include "text_field/field_store.h"
#include "text_field/text_engine.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace tessarel {

namespace {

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
    const std::uint64_t generation = atlas_generation();
    if (layout.rows.empty() || layout.generation != generation || layout.font != font || layout.size != g.FontSize ||
        layout.wrap_width != wrap_width || layout.text != text) {
        request_glyphs(text);
        layout.text = text;
        layout.generation = generation;
        layout.font = font;
        layout.size = g.FontSize;
        layout.wrap_width = wrap_width;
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

namespace {

// Keys and typed text of this frame, before the field is laid out: the frame
// that takes a change already has its height, so the caret can be scrolled
// into view in the next one.
bool edit_with_keys(FieldStore& store, ImGuiID id, std::string& text, bool& follow, bool& leave) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = g.CurrentWindow;
    EditBuffer& edit = store.edit;
    edit.now = g.Time;
    claim_field_keys(id, false);
    // A page is what shows of the window, less a row: a column as tall as
    // its content shows only what the area scrolling it shows.
    const float page_rows = std::max(1.0f, window->InnerClipRect.GetHeight() / std::max(g.FontSize, 1.0f) - 1.0f);
    if (field_keys(edit, id, page_rows, leave)) follow = true, store.blink = caret_restart_phase;
    if (!take_edit(edit)) return false;
    fit_histories(store);
    if (edit.text == text) return false;
    text.assign(edit.text);
    return true;
}

}  // namespace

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

    // An edit ended elsewhere (a click on another item, Tab, a menu): its
    // history is kept for when the field is edited again.
    if (store.edit_id == id && g.ActiveId != id) end_edit(store);
    bool active = store.edit_id == id;
    if (g.ActiveId == id && !active) ImGui::ClearActiveID();
    bool changed = false;
    bool follow = false;
    bool leave = false;
    if (active) {
        store.bound = &text;
        // Text changed under the field by someone else: edit that text.
        if (store.edit.text != text) load(store.edit, text);
        changed = edit_with_keys(store, id, text, follow, leave);
    }

    const std::vector<TextRow>* rows = &rows_for(store, text, width);
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect frame(pos, ImVec2(pos.x + width, pos.y + height_of(rows->size(), min_rows, min_height)));
    ImGui::ItemSize(frame, style.FramePadding.y);
    if (!ImGui::ItemAdd(frame, id, &frame, ImGuiItemFlags_Inputable)) {
        if (leave) end_edit(store);
        return changed;
    }
    IMGUI_TEST_ENGINE_ITEM_INFO(id, label, g.LastItemData.StatusFlags | ImGuiItemStatusFlags_Inputable);
    if (changed) ImGui::MarkItemEdited(id);
    const bool hovered = ImGui::ItemHoverable(frame, id, g.LastItemData.InFlags);
    if (hovered) g.MouseCursor = ImGuiMouseCursor_TextInput;

    const bool clicked = hovered && io.MouseClicked[0];
    const bool by_nav =
        g.ActiveId != id && g.NavActivateId == id &&
        ((g.NavActivateFlags & ImGuiActivateFlags_PreferInput) || g.NavInputSource == ImGuiInputSource_Keyboard);
    if ((clicked || by_nav) && !active) {
        begin_edit(store, id, text, false);
        ImGui::SetActiveID(id, window);
        ImGui::SetFocusID(id, window);
        ImGui::FocusWindow(window);
        active = true;
        rows = &rows_for(store, text, width);
        // Text typed in the frame of the click.
        if (edit_with_keys(store, id, text, follow, leave)) {
            changed = true;
            ImGui::MarkItemEdited(id);
        }
    }

    const ImVec2 origin(frame.Min.x + style.FramePadding.x, frame.Min.y + style.FramePadding.y);
    const float size = g.FontSize;
    if (active) {
        EditBuffer& edit = store.edit;
        if (clicked) ImGui::SetKeyOwner(ImGuiKey_MouseLeft, id);
        g.ActiveIdAllowOverlap = !io.MouseDown[0];
        g.WantTextInputNextFrame = 1;

        const float mx = io.MousePos.x - origin.x;
        const float my = io.MousePos.y - origin.y;
        if (leave) {
            // Escape: nothing the mouse did counts any more.
        } else if (hovered && io.MouseClickedCount[0] >= 2 && !io.KeyShift) {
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

        set_layout(edit, *g.Font, size, inner_width(width));
        rows = &edit.rows;
        const bool again = store.follow_next;
        store.follow_next = follow;
        follow = follow || again;
        if (leave) {
            end_edit(store);
            active = false;
        } else if (follow) {
            const CaretPlace place = caret_place(edit);
            const float y = origin.y + static_cast<float>(place.row) * size;
            const float x = origin.x + std::min(place.x, std::max(inner_width(width), 0.0f));
            keep_in_view(ImRect(x, y, x + 1.0f, y + size));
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
        const bool blink_on = caret_shows(store.blink);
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
