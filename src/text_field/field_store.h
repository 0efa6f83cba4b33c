#pragma once

#include "text_field/history_shelf.h"
#include "text_field/text_engine.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ImRect;

// What the text fields of one toolkit context share, kept with the context
// as the toolkit keeps its own fields' state: the one edit in progress, and
// the histories of the fields edited before (text_field/history_shelf.h).
// What fields not being edited remember of their rows is the caller's
// (text_field/row_cache.h).
namespace tessarel {

struct FieldStore {
    // The one edit in progress.
    ImGuiID edit_id = 0;
    const std::string* bound = nullptr;
    std::vector<std::uint32_t> edit_scopes;  // the identifier scopes of its field
    EditBuffer edit;
    TextSegmenter segmenter;  // for the rows of fields without a row cache
    float blink = 0.0f;       // the caret's phase (text_field/caret_blink.h)
    double blink_time = 0.0;  // the toolkit's clock when blink was last counted
    int caret_frame = -1;     // the toolkit's frame that last drew the caret
    float scroll_x = 0.0f;    // how far a single line being edited is scrolled
    bool dragging = false;
    // The caret is kept in view in the frame after an edit too: the new rows
    // may have brought a scroll bar, which narrows the column and moves them.
    bool follow_next = false;
    // The size of this frame's paste refused as too large (0: none), for the
    // frame to report once its fields are drawn.
    std::size_t refused_paste_bytes = 0;
    HistoryShelf shelf;
};

// The context's store, made on first use and freed with the context.
FieldStore& field_store(ImGuiContext& g);

// Starts editing text in field id of the current window: the field's history
// goes on when text is the text it ends in.
void begin_edit(FieldStore& store, ImGuiID id, std::string& text, bool single_line);
// Ends the edit in progress (if the field is still the toolkit's active item,
// it lets go), keeping its history for the field.
void end_edit(FieldStore& store);
// After a change: all histories within their bound.
void fit_histories(FieldStore& store);

// Scrolls the windows around the current one so that rect (the caret) shows
// from the next frame on.
void keep_in_view(const ImRect& rect);

// The caret's blink. A frame counts the time since the last one in before its
// input is applied, and input restarts the blink after that, so the caret of
// a keystroke shows however long nothing was drawn before it.
void advance_blink(FieldStore& store);
void restart_blink(FieldStore& store);
// Whether the caret shows in this frame, noting that the frame drew it.
bool caret_shows(FieldStore& store);

// For the program: drops every field's history and the edit in progress
// without writing it back, for a project replaced whole.
void forget_field_histories();
// Drops the histories of the fields drawn within an identifier scope: rows
// whose texts moved to other rows or went away.
void forget_field_histories_within(ImGuiID scope);
// Drops the histories of the strings held in the memory of [first, last): the
// elements of a list whose contents move or go, in whichever copy of the list
// they were edited.
void forget_field_histories_in(const void* first, const void* last);
// The strings a list held in [first, last) of memory moved with the list, to
// the same places from to on: their histories go with them.
void move_field_histories(std::uintptr_t first, std::uintptr_t last, std::uintptr_t to);

// Appends item to a list whose elements hold texts that fields edit; when the
// list moves to new memory, the histories of those texts go with them.
template <class T>
void append_keeping_histories(std::vector<T>& list, T item) {
    const auto first = reinterpret_cast<std::uintptr_t>(list.data());
    const std::uintptr_t last = first + list.size() * sizeof(T);
    list.push_back(std::move(item));
    const auto to = reinterpret_cast<std::uintptr_t>(list.data());
    if (to != first) move_field_histories(first, last, to);
}

// What all histories take, and their bound (tests make it smaller).
std::size_t field_history_bytes();
void set_field_history_limit(std::size_t bytes);

}  // namespace tessarel
