#include "text_field/wrapped_field.h"

#include "glyph_atlas/glyph_coverage.h"
#include "text_field/field_keys.h"
#include "text_field/field_steps.h"
#include "text_field/text_engine.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessarel {

namespace {

float inner_width(float width) { return width - 2.0f * ImGui::GetStyle().FramePadding.x; }

// Whether text, of the current owner, is the one being edited: a note has
// one field.
bool is_editing(const FieldStore& store, const std::string& text) {
    return store.edit_id != 0 && store.edit_id == GImGui->ActiveId && edits_owner(store) && store.edit.text == text;
}

void lay_out_edit(FieldStore& store, float width) {
    engine::set_layout(store.edit, *GImGui->Font, GImGui->FontSize, inner_width(width));
}

// The rows of the field of text at width: the edit's while it is edited,
// else those kept in cache, or without one laid out for this frame in scratch.
const std::vector<TextRow>& rows_for(FieldStore& store, const std::string& text, float width, RowCache* cache,
                                     std::vector<TextRow>& scratch) {
    if (is_editing(store, text)) {
        lay_out_edit(store, width);
        return store.edit.rows;
    }
    const ImGuiContext& g = *GImGui;
    if (cache) return cached_rows(*cache, text, *g.Font, g.FontSize, inner_width(width)).rows;
    request_glyphs(text);
    scratch = break_rows(store.segmenter, text, *g.Font, g.FontSize, inner_width(width));
    return scratch;
}

float height_of(std::size_t rows, float min_rows, float min_height) {
    const float shown = std::max(static_cast<float>(rows), min_rows);
    const float height = shown * ImGui::GetFontSize() + 2.0f * ImGui::GetStyle().FramePadding.y;
    return std::max(height, min_height);
}

// Keys and typed text of this frame, on the edit laid out with this frame's
// font, before the field takes its height: the frame that takes a change
// already has it, so the caret can be scrolled into view in the next one.
// True when the text changed.
bool take_keys(FieldTurn& turn, std::string& text) {
    ImGuiContext& g = *GImGui;
    FieldStore& store = *turn.store;
    store.edit.now = g.Time;
    claim_field_keys(turn.id, false);
    // A page is what shows of the window, less a row: a column as tall as
    // its content shows only what the area scrolling it shows.
    const float page_rows =
        std::max(1.0f, g.CurrentWindow->InnerClipRect.GetHeight() / std::max(g.FontSize, 1.0f) - 1.0f);
    if (field_keys(store.edit, turn.id, page_rows, turn.leave)) {
        turn.follow = true;
        restart_blink(store);
    }
    return take_change(store, text);
}

// The mouse of this frame, after the keys: Escape leaves whatever it did.
void take_field_mouse(FieldTurn& turn) {
    if (turn.leave) return;
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const MouseTurn done = take_mouse(turn, mouse.x - turn.origin.x, mouse.y - turn.origin.y);
    if (done == MouseTurn::chose) restart_blink(*turn.store);
    if (done == MouseTurn::dragged) turn.follow = true;
}

// x of the caret in the field's coordinates: never past the field's inner edge.
CaretPlace caret_in_field(EditBuffer& edit, float width) {
    CaretPlace place = engine::caret_place(edit);
    place.x = std::min(place.x, std::max(inner_width(width), 0.0f));
    return place;
}

// After the keys and the mouse: the edit's rows at the field's width; the
// edit ends, or its caret is kept in view in this frame and the next.
const std::vector<TextRow>& settle_edit(FieldTurn& turn, float width) {
    FieldStore& store = *turn.store;
    lay_out_edit(store, width);
    const bool again = store.follow_next;
    store.follow_next = turn.follow;
    if (turn.leave) {
        end_edit(store);
        turn.active = false;
    } else if (turn.follow || again) {
        const float size = ImGui::GetFontSize();
        const CaretPlace place = caret_in_field(store.edit, width);
        const float y = turn.origin.y + static_cast<float>(place.row) * size;
        const float x = turn.origin.x + place.x;
        keep_in_view(ImRect(x, y, x + 1.0f, y + size));
    }
    return store.edit.rows;
}

void draw_selection(ImDrawList& list, EditBuffer& edit, ImVec2 origin, RowRange range) {
    const ByteRange chosen = engine::selection(edit);
    if (chosen.first == chosen.last) return;
    const ImU32 colour = ImGui::GetColorU32(ImGuiCol_TextSelectedBg);
    const float size = edit.size;
    for (std::size_t r = range.first; r < range.last; ++r) {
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
                float width) {
    const std::optional<ImRect> clip = begin_field_drawing(turn, shown, hint);
    if (!clip) return;
    const ImGuiContext& g = *GImGui;
    const float size = g.FontSize;
    ImDrawList& list = *g.CurrentWindow->DrawList;
    FieldStore& store = *turn.store;
    const RowRange range = visible_rows(rows.size(), turn.origin.y, size, clip->Min.y, clip->Max.y);
    if (turn.active) draw_selection(list, store.edit, turn.origin, range);
    if (shows_hint(shown, hint))
        draw_hint(list, turn.origin, hint);
    else
        draw_rows(list, *g.Font, size, turn.origin, ImGui::GetColorU32(ImGuiCol_Text), shown, rows, range);
    if (turn.active) {
        const CaretPlace place = caret_in_field(store.edit, width);
        const ImVec2 at(std::trunc(turn.origin.x + place.x), turn.origin.y + static_cast<float>(place.row) * size);
        draw_caret(list, store, at, size);
    }
    list.PopClipRect();
}

}  // namespace

float wrapped_field_height(const std::string& text, float width, float min_rows, float min_height, RowCache* cache) {
    std::vector<TextRow> scratch;
    return height_of(rows_for(field_store(*GImGui), text, width, cache, scratch).size(), min_rows, min_height);
}

const std::vector<TextRow>* wrapped_field_rows(const std::string& text, const RowCache& cache) {
    const FieldStore& store = field_store(*GImGui);
    if (is_editing(store, text)) return &store.edit.rows;
    const auto found = cache.texts.find(&text);
    if (found == cache.texts.end()) return nullptr;
    const auto& layouts = found->second.layouts;
    const auto recent = [](const RowLayout& layout) { return std::pair(!layout.rows.empty(), layout.used); };
    const auto last = std::max_element(layouts.begin(), layouts.end(),
                                       [&](const RowLayout& a, const RowLayout& b) { return recent(a) < recent(b); });
    return last->rows.empty() ? nullptr : &last->rows;
}

bool wrapped_field(const char* label, std::string& text, const char* hint, float width, float min_rows,
                   float min_height, RowCache* cache) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    if (!(width >= 0.0f)) width = 0.0f;
    FieldTurn turn = start_turn(label);
    FieldStore& store = *turn.store;
    if (turn.active) {
        bind_edit(store, text, false);
        // The keys measure with this frame's font: after an atlas is published the old one is gone.
        lay_out_edit(store, width);
        turn.changed = take_keys(turn, text);
    }

    std::vector<TextRow> scratch;
    const std::vector<TextRow>* rows = &rows_for(store, text, width, cache, scratch);
    const ImVec2 pos = window->DC.CursorPos;
    const ImGuiStyle& style = ImGui::GetStyle();
    turn.frame = ImRect(pos, ImVec2(pos.x + width, pos.y + height_of(rows->size(), min_rows, min_height)));
    turn.origin = ImVec2(pos.x + style.FramePadding.x, pos.y + style.FramePadding.y);
    ImGui::ItemSize(turn.frame, style.FramePadding.y);
    if (!add_field(turn)) {
        if (turn.leave) end_edit(store);
        return turn.changed;
    }
    if (turn.changed) ImGui::MarkItemEdited(turn.id);
    if (take_up_edit(turn, text, false)) {
        lay_out_edit(store, width);
        // Text typed in the frame of the click.
        if (take_keys(turn, text)) {
            turn.changed = true;
            ImGui::MarkItemEdited(turn.id);
        }
    }
    if (turn.active) {
        hold_input(turn);
        take_field_mouse(turn);
        rows = &settle_edit(turn, width);
        // The preview lays the same text out from the places found here.
        if (cache) share_edited_places(*cache, text, store.edit.places);
    }
    draw_field(turn, turn.active ? store.edit.text : text, hint, *rows, width);
    return turn.changed;
}

}  // namespace tessarel
