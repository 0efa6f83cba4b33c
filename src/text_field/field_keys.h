#pragma once

#include "text_field/text_engine.h"

#include <imgui.h>

// The keys of a text field being edited, the same for the note fields and the
// single-line ones but for rows (Up, Down, the page keys) and Enter, which on
// a single line ends the edit.
namespace tessarel {

// Takes the keys the field id uses away from keyboard navigation, for as
// long as it is edited.
void claim_field_keys(ImGuiID id, bool single_line);

// Keys and typed text of this frame. Returns true when the caret should be
// kept in view; sets leave when the edit ends (Escape, Enter on a single
// line). page_rows is how far the page keys go.
bool field_keys(EditBuffer& edit, ImGuiID id, float page_rows, bool& leave);

}  // namespace tessarel
