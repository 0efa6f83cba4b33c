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
// the histories of the fields edited before (text_field/history_shelf.h),
// kept by the run-time identity of the record whose text a field edits and
// the field's name within it, never by where anything lies in memory. The
// caller names the record (TextOwner) around the fields of its texts.
// What fields not being edited remember of their rows is the caller's
// (text_field/row_cache.h).
namespace tessarel {

struct FieldStore {
    // The one edit in progress.
    ImGuiID edit_id = 0;  // the toolkit's item, where the field is drawn
    FieldKey edit_key;    // whose text it edits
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
    // The record whose texts the fields drawn now edit (TextOwner).
    std::uint64_t owner = 0;
    bool owner_names_by_place = true;
};

// The record whose texts the fields drawn in its lifetime edit, for their
// keys: a field's name within a note or an item is its label, wherever the
// record is drawn; the fields of a whole project (the section titles, the
// working name) lie in places of their own, and their names are those
// places (the toolkit's identifiers). Fields drawn with no owner are named
// by place too. Owners nest: the innermost one holds.
class TextOwner {
public:
    enum class Names { by_label, by_place };
    explicit TextOwner(std::uint64_t id, Names names = Names::by_label);
    ~TextOwner();
    TextOwner(const TextOwner&) = delete;
    TextOwner& operator=(const TextOwner&) = delete;

private:
    FieldStore& store_;
    std::uint64_t outer_;
    bool outer_by_place_;
};

// The key of the field of label (the toolkit's identifier id) in the current
// window, under the current owner.
FieldKey field_key(const FieldStore& store, const char* label, ImGuiID id);
// Whether the edit in progress is of a text of the current owner.
bool edits_owner(const FieldStore& store);

// The context's store, made on first use and freed with the context.
FieldStore& field_store(ImGuiContext& g);

// Starts editing text in field id of the current window, keyed key: the
// field's history goes on when text is the text it ends in.
void begin_edit(FieldStore& store, ImGuiID id, FieldKey key, const std::string& text, bool single_line);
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

}  // namespace tessarel
