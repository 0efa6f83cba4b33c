#pragma once

#include "text_field/field_store.h"

#include <imgui.h>
#include "glyph_atlas/toolkit_internals.h"

#include <optional>
#include <string>
#include <string_view>

// The steps of one frame that the note field and the single-line field
// share: taking up and letting go of the edit, the mouse, and the drawing
// around their text (the toolkit's frame, the hint, the caret).
namespace tessarel {

// One field in one frame: what its steps learn and decide.
struct FieldTurn {
    const char* label = nullptr;
    ImGuiID id = 0;
    FieldKey key;  // whose text it edits
    FieldStore* store = nullptr;
    ImRect frame;         // the field's outer rectangle
    ImVec2 origin;        // the top left corner of its first row of text
    bool active = false;  // being edited
    bool hovered = false;
    bool clicked = false;  // pressed on in this frame
    bool by_nav = false;   // chosen by keyboard navigation
    bool follow = false;   // the caret is to be kept in view
    bool leave = false;    // the edit ends in this frame
    bool changed = false;  // the text changed
};

// The field of label in the current window. An edit of it that ended
// elsewhere (a click on another item, Tab, a menu) lets go here, its history
// kept for when the field is edited again.
FieldTurn start_turn(const char* label);

// Adds the field's frame as the toolkit's item: false when it is clipped
// away. Then whether it is hovered, clicked or chosen by the keyboard.
bool add_field(FieldTurn& turn);

// Starts the edit of text when the field is clicked or chosen by the
// keyboard and not edited yet; true when it did.
bool take_up_edit(FieldTurn& turn, const std::string& text, bool single_line);

// The edit in progress is of text: text changed by someone else is edited
// as it now is.
void bind_edit(FieldStore& store, const std::string& text, bool single_line);

// While the field is edited the mouse button it was pressed with and the
// typed text are its own.
void hold_input(const FieldTurn& turn);

// What the mouse did to the field being edited, at (x, y) from the first
// row's top left corner: a click, a double click, a drag, or a click
// anywhere else, which ends the edit.
enum class MouseTurn { none, chose, dragged, left };
MouseTurn take_mouse(FieldTurn& turn, float x, float y);

// Writes a change of the edit into text; true when text changed.
bool take_change(FieldStore& store, std::string& text);

// Whether the hint shows in place of shown.
bool shows_hint(std::string_view shown, const char* hint);

// The toolkit's frame of the field and the log of what it shows (the hint
// while it shows), then the clip rectangle of its text pushed on the
// window's draw list; nothing (and nothing pushed) when none of it shows.
std::optional<ImRect> begin_field_drawing(const FieldTurn& turn, std::string_view shown, const char* hint);

// The hint in the colour of disabled text, from at.
void draw_hint(ImDrawList& list, ImVec2 at, const char* hint);

// The caret of the edit at the top of its row, at, one row of size high,
// and the place where the platform shows what an input method composes.
void draw_caret(ImDrawList& list, FieldStore& store, ImVec2 at, float size);

}  // namespace tessarel
