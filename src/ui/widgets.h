#pragma once

#include "glyph_atlas/fonts.h"
#include "ui/platform_services.h"

#include <imgui.h>

#include <string>
#include <string_view>

// The few widget shapes the program repeats, over plain ImGui calls. Sizes in
// parameters are logical points (see ui/zoom.h).
namespace tessarel {

// Opaque grey RGB (160, 160, 160): glyph buttons, snapshot names.
inline constexpr ImVec4 grey_160{160.0f / 255.0f, 160.0f / 255.0f, 160.0f / 255.0f, 1.0f};

// Vertical space between the previous widget and the next: the given points
// on top of the toolkit's item spacing.
void space(float points);

// A plain label of text (UTF-8, not a format string), wrapping at the right
// edge of the current column when wrap is set.
void label(std::string_view text, bool wrap = false);

// A label in grey 160.
void grey_label(std::string_view text);

// A label in the font of a role.
void styled_label(std::string_view text, FontRole role, bool wrap = false);

// A glyph button ("⬆", "🗑", "ℹ", "+") drawn in grey 160, with or without the
// button frame. The label may carry "##id". Returns true when clicked.
bool glyph_button(const char* glyph, bool framed);

// The "ℹ" button: grey, frameless, shows hover_text while hovered; a click
// does nothing. Its identifier comes from the hover text's address (give it
// texts that live as long as the program, such as literals).
void info_button(const char* hover_text);

// A label at the start of a row of framed controls, its text level with
// theirs.
void row_label(std::string_view text);

// A label row with its "ℹ" button, the text level with the button's glyph.
void info_label(std::string_view text, const char* hover_text);

// Hover text for the last item.
void hover_text(const char* text);

// A tick box without a label, identified as "##tick": give each row its own
// ImGui::PushID. Returns true when clicked (visible flipped).
bool tick_box(bool& visible);

// A selectable label, shown selected while selected is set, in the font of a
// role. Returns true when clicked.
bool toggle_label(const char* text, bool selected, FontRole role = FontRole::Body);

// Tick box followed by its title as a selectable label in size 16; both show
// and flip the same flag. Returns true when the flag changed.
bool tick_row(bool& visible, const char* title);

// A link with visible text; while hovered a tooltip shows the address; a
// click opens it through the services. A url that link_target
// (ui/web_links.h) does not take shows as a plain label. Returns true when a
// link was clicked.
bool hyperlink(std::string_view text, const std::string& url, const PlatformServices& services);

// Width argument of text_field: the toolkit's default item width, or the
// whole width left on the line.
enum class FieldWidth { Default, Fill };

// A single-line text field editing text in place, with a hint shown while
// it is empty (text_field/line_field.h). The identifier is "##" + the given
// id. Enter and Escape end the edit and keep what was typed; Ctrl+Z takes
// back by words. Returns true when the text changed.
bool text_field(const char* id, std::string& text, const char* hint, FieldWidth width = FieldWidth::Default);

// A radio button; returns true when clicked.
bool radio_button(const char* text, bool selected);

// After a drag value: a press released without having changed the value and
// without moving past the drag threshold opens the field for typing.
void type_on_click();

// A drag value on a float in [low, high], changing by speed per point of
// pointer movement and never rounded; it shows the caller's positional text
// of the value (digits and at most one point). A plain click opens it for typing that text; what is typed is read
// by typed_number (ui/typed_number.h). The identifier is "##" + the given id. Returns true when
// the value changed.
bool drag_decimal(const char* id, float& value, float low, float high, float speed, std::string_view shown,
                  float width);

// Grids of two cells per row, the first column as wide as its widest cell.
inline constexpr float grid_column_spacing = 40.0f;
inline constexpr float grid_row_spacing = 14.0f;

// A grid under a fixed identifier; call end_grid() only when it returned true.
bool begin_grid(const char* id);
// Starts a row in its first cell.
void grid_row();
// Moves to the second cell of the row.
void grid_second_cell();
void end_grid();

}  // namespace tessarel
