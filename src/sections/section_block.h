#pragma once

#include "sections/draw_step.h"

#include <string>
#include <string_view>

namespace tessarel {

// A section's title, or its fresh title while the user's is empty. Never
// written back.
std::string display_title(const std::string& title, std::string_view default_title);

// One collapsible block or item entry under id_text, open when first seen:
// the 14-point space (unless space_above is off), the expand arrow, the
// header row's controls to its right, and while open the indented body. The
// header and the body have scopes of their own; a closed block runs nothing
// of its body.
void section_block(const char* id_text, bool space_above, DrawStep header, DrawStep body);

// The row at the top of a body while section titles may be edited.
void show_rename_row(std::string& title);

}  // namespace tessarel
