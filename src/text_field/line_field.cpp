#include "text_field/line_field.h"

#include "glyph_atlas/glyph_coverage.h"
#include "text_field/field_keys.h"
#include "text_field/field_steps.h"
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

// The mouse of this frame, on the field's one row; Tabbed into or Ctrl+clicked,
// all of the text is chosen, as in the toolkit's fields.
void take_line_mouse(FieldTurn& turn, bool chosen_whole) {
    FieldStore& store = *turn.store;
    if (chosen_whole) {
        engine::select_all(store.edit);
        turn.follow = true;
        if (!ImGui::GetIO().MouseDown[0]) store.dragging = false;
    } else {
        const float x = ImGui::GetIO().MousePos.x - turn.origin.x + store.scroll_x;
        const MouseTurn done = take_mouse(turn, x, ImGui::GetFontSize() * 0.5f);
        if (done == MouseTurn::chose || done == MouseTurn::dragged) turn.follow = true;
    }
    if (turn.follow) restart_blink(store);
}

// Keys and typed text of this frame, after the mouse.
void take_line_keys(FieldTurn& turn, std::string& text) {
    FieldStore& store = *turn.store;
    if (!turn.leave && field_keys(store.edit, turn.id, 1.0f, turn.leave)) {
        turn.follow = true;
        restart_blink(store);
    }
    if (take_change(store, text)) {
        turn.changed = true;
        ImGui::MarkItemEdited(turn.id);
    }
}

// After the mouse and the keys: the edit ends, or the line scrolls sideways
// to keep its caret in view.
void settle_line(FieldTurn& turn, float width) {
    FieldStore& store = *turn.store;
    EditBuffer& edit = store.edit;
    const float size = ImGui::GetFontSize();
    engine::set_layout(edit, *ImGui::GetFont(), size, 0.0f);
    if (turn.leave) {
        end_edit(store);
        turn.active = false;
    } else if (turn.follow) {
        const float caret_x = engine::caret_place(edit).x;
        store.scroll_x = scroll_to_caret(store.scroll_x, caret_x, width);
        const float x = turn.origin.x + caret_x - store.scroll_x;
        keep_in_view(ImRect(x, turn.origin.y, x + 1.0f, turn.origin.y + size));
    }
}

// The toolkit's frame, the text scrolled while edited, the selection and caret.
void draw_line_field(const FieldTurn& turn, const std::string& shown, const char* hint) {
    const std::optional<ImRect> clip = begin_field_drawing(turn, shown, hint);
    if (!clip) return;
    const ImGuiContext& g = *GImGui;
    const float size = g.FontSize;
    ImDrawList& list = *g.CurrentWindow->DrawList;
    const EditBuffer& edit = turn.store->edit;
    const ImVec2 origin = turn.origin;
    const ImVec2 text_at(origin.x - (turn.active ? turn.store->scroll_x : 0.0f), origin.y);
    if (turn.active) {
        const ByteRange chosen = engine::selection(edit);
        if (chosen.first != chosen.last) {
            const float x0 = text_at.x + engine::x_in_row(edit, 0, chosen.first);
            const float x1 = text_at.x + engine::x_in_row(edit, 0, chosen.last);
            list.AddRectFilled(ImVec2(x0, origin.y - 1.0f), ImVec2(x1, origin.y + size + 2.0f),
                               ImGui::GetColorU32(ImGuiCol_TextSelectedBg));
        }
    }
    if (shows_hint(shown, hint)) {
        draw_hint(list, origin, hint);
    } else {
        request_glyphs(shown);
        draw_line(list, *g.Font, size, text_at, ImGui::GetColorU32(ImGuiCol_Text), shown, clip->Min.x, clip->Max.x);
    }
    if (turn.active)
        draw_caret(list, *turn.store, ImVec2(std::trunc(text_at.x + engine::caret_place(turn.store->edit).x), origin.y),
                   size);
    list.PopClipRect();
}

}  // namespace

bool line_field(const char* label, std::string& text, const char* hint, float width) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    if (!(width >= 0.0f)) width = 0.0f;
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 pos = window->DC.CursorPos;
    FieldTurn turn = start_turn(label);
    turn.frame = ImRect(pos, ImVec2(pos.x + width, pos.y + ImGui::GetFontSize() + 2.0f * style.FramePadding.y));
    turn.origin = ImVec2(pos.x + style.FramePadding.x, pos.y + style.FramePadding.y);
    ImGui::ItemSize(turn.frame, style.FramePadding.y);
    if (!add_field(turn)) return false;
    // Tabbed into, or Ctrl+clicked: all of it chosen, as in the toolkit's fields.
    const bool chosen_whole = take_up_edit(turn, text, true) && (turn.by_nav || ImGui::GetIO().KeyCtrl);
    if (turn.active) {
        FieldStore& store = *turn.store;
        bind_edit(store, text, true);
        store.edit.now = GImGui->Time;
        engine::set_layout(store.edit, *ImGui::GetFont(), ImGui::GetFontSize(), 0.0f);
        hold_input(turn);
        claim_field_keys(turn.id, true);
        take_line_mouse(turn, chosen_whole);
        take_line_keys(turn, text);
        settle_line(turn, width);
    }
    draw_line_field(turn, turn.active ? turn.store->edit.text : text, hint);
    return turn.changed;
}

}  // namespace tessarel
