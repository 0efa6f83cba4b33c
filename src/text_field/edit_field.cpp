#include "text_field/edit_field.h"

#include "glyph_atlas/glyph_coverage.h"
#include "text_field/field_keys.h"
#include "text_field/field_steps.h"
#include "text_field/text_engine.h"

#include "glyph_atlas/toolkit_internals.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessarel {

namespace {

float inner_width(float width) { return width - 2.0f * ImGui::GetStyle().FramePadding.x; }

// Whether text, of the current owner, is the one being edited: a note has
// one field.
bool is_editing(const FieldStore& store, const std::string& text) {
    return store.edit_id != 0 && store.edit_id == GImGui->ActiveId && edits_owner(store) && store.edit.text == text;
}

// Where the rows wrap: nowhere on a single line.
float wrap_width(const FieldShape& shape) { return shape.single_line ? 0.0f : inner_width(shape.width); }

void lay_out_edit(FieldStore& store, const FieldShape& shape) {
    engine::set_layout(store.edit, *GImGui->Font, GImGui->FontSize, wrap_width(shape));
}

// The rows of the field of text: the edit's while it is edited, else those
// kept in the shape's cache, or without one laid out for this frame in
// scratch.
const std::vector<TextRow>& rows_for(FieldStore& store, const std::string& text, const FieldShape& shape,
                                     std::vector<TextRow>& scratch) {
    if (is_editing(store, text)) {
        lay_out_edit(store, shape);
        return store.edit.rows;
    }
    const ImGuiContext& g = *GImGui;
    if (shape.cache && !shape.single_line)
        return cached_rows(*shape.cache, text, *g.Font, g.FontSize, inner_width(shape.width)).rows;
    request_glyphs(text);
    if (shape.single_line)
        scratch.assign(1, single_row(text, *g.Font, g.FontSize));
    else
        scratch = break_rows(store.segmenter, text, *g.Font, g.FontSize, inner_width(shape.width));
    return scratch;
}

float height_of(std::size_t rows, const FieldShape& shape) {
    const float shown = shape.single_line ? 1.0f : std::max(static_cast<float>(rows), shape.min_rows);
    const float height = shown * ImGui::GetFontSize() + 2.0f * ImGui::GetStyle().FramePadding.y;
    return shape.single_line ? height : std::max(height, shape.min_height);
}

// Keys and typed text of this frame, on the edit laid out with this frame's
// font, before the field takes its height: the frame that takes a change
// already has it, so the caret can be kept in view in the next one. True
// when the text changed.
bool take_keys(FieldTurn& turn, std::string& text, const FieldShape& shape) {
    ImGuiContext& g = *GImGui;
    FieldStore& store = *turn.store;
    store.edit.now = g.Time;
    claim_field_keys(turn.id, shape.single_line);
    // A page is what shows of the window, less a row: a column as tall as
    // its content shows only what the area scrolling it shows.
    const float page_rows =
        shape.single_line
            ? 1.0f
            : std::max(1.0f, g.CurrentWindow->InnerClipRect.GetHeight() / std::max(g.FontSize, 1.0f) - 1.0f);
    if (!turn.leave && field_keys(store.edit, turn.id, page_rows, turn.leave)) {
        turn.follow = true;
        restart_blink(store);
    }
    return take_change(store, text);
}

// How far the text is scrolled sideways: only a single line is.
float scroll_of(const FieldTurn& turn, const FieldShape& shape) {
    return turn.active && shape.single_line ? turn.store->scroll_x : 0.0f;
}

// The mouse of this frame, after the keys: Escape leaves whatever it did.
// A single line chosen whole when taken up keeps that choice.
void take_field_mouse(FieldTurn& turn, const FieldShape& shape, bool chosen_whole) {
    if (turn.leave) return;
    FieldStore& store = *turn.store;
    if (chosen_whole) {
        turn.follow = true;
        restart_blink(store);
        if (!ImGui::GetIO().MouseDown[0]) store.dragging = false;
        return;
    }
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const float x = mouse.x - turn.origin.x + scroll_of(turn, shape);
    const MouseTurn done = take_mouse(turn, x, mouse.y - turn.origin.y);
    if (done == MouseTurn::chose) {
        restart_blink(store);
        // A line scrolls to a caret put near its edge.
        if (shape.single_line) turn.follow = true;
    }
    if (done == MouseTurn::dragged) {
        turn.follow = true;
        if (shape.single_line) restart_blink(store);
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

// x of the caret from the text's left edge in the field: a note's never past
// the field's inner edge, a line's less its scroll.
float caret_x(const FieldTurn& turn, const FieldShape& shape, const CaretPlace& place) {
    if (shape.single_line) return place.x - scroll_of(turn, shape);
    return std::min(place.x, std::max(inner_width(shape.width), 0.0f));
}

// After the keys and the mouse: the edit's rows at the field's width; the
// edit ends, or its caret is kept in view in this frame, and a note's in the
// next too (its new rows may have brought a scroll bar, which narrows the
// column; a line keeps its one row).
const std::vector<TextRow>& settle_edit(FieldTurn& turn, const FieldShape& shape) {
    FieldStore& store = *turn.store;
    lay_out_edit(store, shape);
    const bool again = store.follow_next;
    store.follow_next = turn.follow && !shape.single_line;
    if (turn.leave) {
        end_edit(store);
        turn.active = false;
    } else if (turn.follow || again) {
        const float size = ImGui::GetFontSize();
        const CaretPlace place = engine::caret_place(store.edit);
        if (shape.single_line) store.scroll_x = scroll_to_caret(store.scroll_x, place.x, shape.width);
        const float y = turn.origin.y + static_cast<float>(place.row) * size;
        const float x = turn.origin.x + caret_x(turn, shape, place);
        keep_in_view(ImRect(x, y, x + 1.0f, y + size));
    }
    return store.edit.rows;
}

void draw_selection(ImDrawList& list, EditBuffer& edit, ImVec2 origin, RowRange range) {
    const ByteRange chosen = engine::selection(edit);
    if (chosen.first == chosen.last) return;
    const ImU32 colour = ImGui::GetColorU32(ImGuiCol_TextSelectedBg);
    const float size = edit.size;
    for (std::size_t r = range.first; r < range.last && r < edit.rows.size(); ++r) {
        const TextRow& row = edit.rows[r];
        if (chosen.last <= row.begin || chosen.first >= std::max(row.end, row.begin + 1)) continue;
        const float x0 = engine::x_in_row(edit, r, std::max(chosen.first, row.begin));
        float x1 = engine::x_in_row(edit, r, std::min(chosen.last, row.end));
        // A chosen line break shows as a little space, as in the toolkit's fields.
        if (x1 - x0 <= 0.0f) x1 = x0 + std::trunc(unit_advance(engine::font(edit), size, ' ') * 0.5f);
        const float y = origin.y + static_cast<float>(r) * size;
        list.AddRectFilled(ImVec2(origin.x + x0, y), ImVec2(origin.x + x1, y + size), colour);
    }
}

// The toolkit's frame, then only the rows of shown that show, the selection
// and the caret while edited.
void draw_field(const FieldTurn& turn, const std::string& shown, const char* hint, const std::vector<TextRow>& rows,
                const FieldShape& shape) {
    const std::optional<ImRect> clip = begin_field_drawing(turn, shown, hint);
    if (!clip) return;
    const ImGuiContext& g = *GImGui;
    const float size = g.FontSize;
    ImDrawList& list = *g.CurrentWindow->DrawList;
    FieldStore& store = *turn.store;
    const ImVec2 text_at(turn.origin.x - scroll_of(turn, shape), turn.origin.y);
    const RowRange range = visible_rows(rows.size(), turn.origin.y, size, clip->Min.y, clip->Max.y);
    if (turn.active) draw_selection(list, store.edit, text_at, range);
    if (shows_hint(shown, hint))
        draw_hint(list, turn.origin, hint);
    else
        draw_rows(list, *g.Font, size, text_at, ImGui::GetColorU32(ImGuiCol_Text), shown, rows, range,
                  shape.single_line);
    if (turn.active) {
        const CaretPlace place = engine::caret_place(store.edit);
        const float x = std::trunc(turn.origin.x + caret_x(turn, shape, place));
        draw_caret(list, store, ImVec2(x, turn.origin.y + static_cast<float>(place.row) * size), size);
    }
    list.PopClipRect();
}

}  // namespace

float field_height(const std::string& text, const FieldShape& shape) {
    std::vector<TextRow> scratch;
    return height_of(rows_for(field_store(*GImGui), text, shape, scratch).size(), shape);
}

const std::vector<TextRow>* edited_rows(const std::string& text) {
    const FieldStore& store = field_store(*GImGui);
    return is_editing(store, text) ? &store.edit.rows : nullptr;
}

bool edit_field(const char* label, std::string& text, const char* hint, const FieldShape& given) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    FieldShape shape = given;
    if (!(shape.width >= 0.0f)) shape.width = 0.0f;
    FieldTurn turn = start_turn(label);
    FieldStore& store = *turn.store;
    if (turn.active) {
        bind_edit(store, text, shape.single_line);
        // The keys measure with this frame's font: after an atlas is published the old one is gone.
        lay_out_edit(store, shape);
        turn.changed = take_keys(turn, text, shape);
    }

    std::vector<TextRow> scratch;
    const std::vector<TextRow>* rows = &rows_for(store, text, shape, scratch);
    const ImVec2 pos = window->DC.CursorPos;
    const ImGuiStyle& style = ImGui::GetStyle();
    turn.frame = ImRect(pos, ImVec2(pos.x + shape.width, pos.y + height_of(rows->size(), shape)));
    turn.origin = ImVec2(pos.x + style.FramePadding.x, pos.y + style.FramePadding.y);
    ImGui::ItemSize(turn.frame, style.FramePadding.y);
    if (!add_field(turn)) {
        if (turn.leave) end_edit(store);
        return turn.changed;
    }
    if (turn.changed) ImGui::MarkItemEdited(turn.id);
    bool chosen_whole = false;
    if (take_up_edit(turn, text, shape.single_line)) {
        lay_out_edit(store, shape);
        // Tabbed into, or Ctrl+clicked: all of a line chosen, as in the toolkit's fields.
        chosen_whole = shape.single_line && (turn.by_nav || ImGui::GetIO().KeyCtrl);
        if (chosen_whole) engine::select_all(store.edit);
        // Text typed in the frame of the click.
        if (take_keys(turn, text, shape)) {
            turn.changed = true;
            ImGui::MarkItemEdited(turn.id);
        }
    }
    if (turn.active) {
        hold_input(turn);
        take_field_mouse(turn, shape, chosen_whole);
        rows = &settle_edit(turn, shape);
        // The preview lays the same text out from the places found here.
        if (shape.cache) share_edited_places(*shape.cache, text, store.edit.places);
    }
    draw_field(turn, turn.active ? store.edit.text : text, hint, *rows, shape);
    return turn.changed;
}

}  // namespace tessarel
