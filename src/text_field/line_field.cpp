#include "text_field/line_field.h"

#include "glyph_atlas/glyph_coverage.h"
#include "text_field/field_keys.h"
#include "text_field/caret_blink.h"
#include "text_field/field_store.h"
#include "text_field/text_engine.h"
#include "text_field/text_rows.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tessarel {

namespace {

float line_advance(const ImFont& font, float size, char32_t code) {
    return unit_advance(font, size, code == '\n' ? char32_t{0xFFFD} : code);
}

// The units of text that fall between left and right (screen x), drawn from
// x on: controls and stray bytes as the replacement glyph, blanks as space.
void draw_line(ImDrawList& list, const ImFont& font, float size, ImVec2 at, ImU32 colour, std::string_view text,
               float left, float right) {
    ImFont& f = const_cast<ImFont&>(font);
    float x = at.x;
    for (std::size_t i = 0; i < text.size() && x < right;) {
        const TextUnit u = decode_unit(text, i);
        const float advance = line_advance(font, size, u.code);
        if (x + advance >= left && u.code != ' ' && u.code != '\t') {
            const bool as_is = u.code >= 0x20 && u.code < stray_byte_base;
            f.RenderChar(&list, size, ImVec2(x, at.y), colour, static_cast<ImWchar>(as_is ? u.code : 0xFFFD));
        }
        x += advance;
        i += u.size;
    }
}

// Sideways in steps of a quarter of the width, as the toolkit's fields scroll.
float scroll_to_caret(float scroll, float caret_x, float width) {
    const float step = width * 0.25f;
    const float visible = width - ImGui::GetStyle().FramePadding.x;
    if (caret_x < scroll) return std::trunc(std::max(0.0f, caret_x - step));
    if (caret_x - visible >= scroll) return std::trunc(caret_x - visible + step);
    return scroll;
}

}  // namespace

bool line_field(const char* label, std::string& text, const char* hint, float width) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    ImGuiIO& io = g.IO;
    const ImGuiStyle& style = g.Style;
    const ImGuiID id = window->GetID(label);
    FieldStore& store = field_store(g);
    if (!(width >= 0.0f)) width = 0.0f;
    const float size = g.FontSize;
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect frame(pos, ImVec2(pos.x + width, pos.y + size + 2.0f * style.FramePadding.y));
    ImGui::ItemSize(frame, style.FramePadding.y);

    // An edit ended elsewhere: its history is kept for when the field is edited again.
    if (store.edit_id == id && g.ActiveId != id) end_edit(store);
    bool active = store.edit_id == id;
    if (g.ActiveId == id && !active) ImGui::ClearActiveID();
    if (!ImGui::ItemAdd(frame, id, &frame, ImGuiItemFlags_Inputable)) return false;
    IMGUI_TEST_ENGINE_ITEM_INFO(id, label, g.LastItemData.StatusFlags | ImGuiItemStatusFlags_Inputable);
    const bool hovered = ImGui::ItemHoverable(frame, id, g.LastItemData.InFlags);
    if (hovered) g.MouseCursor = ImGuiMouseCursor_TextInput;

    const bool clicked = hovered && io.MouseClicked[0];
    const bool by_nav =
        g.ActiveId != id && g.NavActivateId == id &&
        ((g.NavActivateFlags & ImGuiActivateFlags_PreferInput) || g.NavInputSource == ImGuiInputSource_Keyboard);
    bool follow = false;
    bool chosen_whole = false;
    if ((clicked || by_nav) && !active) {
        begin_edit(store, id, text, true);
        ImGui::SetActiveID(id, window);
        ImGui::SetFocusID(id, window);
        ImGui::FocusWindow(window);
        active = true;
        // Tabbed into, or Ctrl+clicked: all of it chosen, as in the toolkit's fields.
        chosen_whole = by_nav || io.KeyCtrl;
    }

    const ImVec2 origin(frame.Min.x + style.FramePadding.x, frame.Min.y + style.FramePadding.y);
    bool changed = false;
    if (active) {
        EditBuffer& edit = store.edit;
        store.bound = &text;
        // Text changed under the field by someone else: edit that text.
        if (edit.text != text) load(edit, text, true);
        edit.now = g.Time;
        set_layout(edit, *g.Font, size, 0.0f);
        if (clicked) ImGui::SetKeyOwner(ImGuiKey_MouseLeft, id);
        claim_field_keys(id, true);
        g.ActiveIdAllowOverlap = !io.MouseDown[0];
        g.WantTextInputNextFrame = 1;

        bool leave = false;
        const float mx = io.MousePos.x - origin.x + store.scroll_x;
        const float my = size * 0.5f;
        if (chosen_whole) {
            select_all(edit);
            follow = true;
        } else if (hovered && io.MouseClickedCount[0] >= 2 && !io.KeyShift) {
            click(edit, mx, my);
            select_word(edit);
            store.dragging = false;
            follow = true;
        } else if (clicked) {
            if (io.KeyShift)
                drag(edit, mx, my);
            else
                click(edit, mx, my);
            store.dragging = true;
            follow = true;
        } else if (io.MouseClicked[0]) {
            leave = true;  // a click anywhere else ends the edit
        } else if (store.dragging && io.MouseDown[0] && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
            drag(edit, mx, my);
            follow = true;
        }
        if (!io.MouseDown[0]) store.dragging = false;
        if (follow) store.blink = caret_restart_phase;

        if (!leave && field_keys(edit, id, 1.0f, leave)) follow = true, store.blink = caret_restart_phase;
        if (take_edit(edit)) {
            fit_histories(store);
            if (edit.text != text) {
                text.assign(edit.text);
                changed = true;
                ImGui::MarkItemEdited(id);
            }
        }
        set_layout(edit, *g.Font, size, 0.0f);
        if (leave) {
            end_edit(store);
            active = false;
        } else if (follow) {
            const float caret_x = caret_place(edit).x;
            store.scroll_x = scroll_to_caret(store.scroll_x, caret_x, width);
            const float x = origin.x + caret_x - store.scroll_x;
            keep_in_view(ImRect(x, origin.y, x + 1.0f, origin.y + size));
        }
    }

    // Drawing: the toolkit's frame, the text scrolled while edited, the selection and caret.
    ImGui::RenderNavHighlight(frame, id);
    ImGui::RenderFrame(frame.Min, frame.Max, ImGui::GetColorU32(ImGuiCol_FrameBg), true, style.FrameRounding);
    const std::string& shown = active ? store.edit.text : text;
    const bool shows_hint = shown.empty() && hint && *hint;
    if (g.LogEnabled) {
        ImGui::LogSetNextTextDecoration("{", "}");
        if (shows_hint)
            ImGui::LogRenderedText(&origin, hint);
        else
            ImGui::LogRenderedText(&origin, shown.data(), shown.data() + shown.size());
    }
    ImRect clip = frame;
    clip.ClipWith(window->ClipRect);
    if (clip.GetWidth() <= 0.0f || clip.GetHeight() <= 0.0f) return changed;
    ImDrawList& list = *window->DrawList;
    list.PushClipRect(clip.Min, clip.Max, false);
    const float scroll = active ? store.scroll_x : 0.0f;
    const ImVec2 text_at(origin.x - scroll, origin.y);
    if (active) {
        const UnitRange chosen = selection(store.edit);
        if (chosen.first != chosen.last) {
            const float x0 = text_at.x + x_in_row(store.edit, 0, chosen.first);
            const float x1 = text_at.x + x_in_row(store.edit, 0, chosen.last);
            list.AddRectFilled(ImVec2(x0, origin.y - 1.0f), ImVec2(x1, origin.y + size + 2.0f),
                               ImGui::GetColorU32(ImGuiCol_TextSelectedBg));
        }
    }
    if (shows_hint) {
        request_glyphs(hint);
        list.AddText(g.Font, size, origin, ImGui::GetColorU32(ImGuiCol_TextDisabled), hint);
    } else {
        request_glyphs(shown);
        draw_line(list, *g.Font, size, text_at, ImGui::GetColorU32(ImGuiCol_Text), shown, clip.Min.x, clip.Max.x);
    }
    if (active) {
        const bool blink_on = caret_shows(store.blink);
        const float x = std::trunc(text_at.x + caret_place(store.edit).x);
        if (blink_on)
            list.AddLine(ImVec2(x, origin.y + 0.5f), ImVec2(x, origin.y + size - 1.5f),
                         ImGui::GetColorU32(ImGuiCol_Text));
        g.PlatformImeData.WantVisible = true;
        g.PlatformImeData.InputPos = ImVec2(x - 1.0f, origin.y);
        g.PlatformImeData.InputLineHeight = size;
    }
    list.PopClipRect();
    return changed;
}

}  // namespace tessarel
