#pragma once

#include "ui/fonts.h"
#include "ui/platform_services.h"

#include <imgui.h>

#include <string>
#include <string_view>

// The few widget shapes the program repeats, over plain ImGui calls. Sizes in
// parameters are logical points (see ui/zoom.h).
namespace tessarel {

// Opaque grey RGB (160, 160, 160): glyph buttons, snapshot names.
inline constexpr ImVec4 grey_160{160.0f / 255.0f, 160.0f / 255.0f, 160.0f / 255.0f, 1.0f};

// Vertical space of the given points between the previous widget and the next
// (the toolkit's item spacing included).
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

// Whether an address may be handed to the browser: http:// or https:// only,
// so a text from a file cannot start another program.
bool is_web_address(std::string_view url);

// A link with visible text; while hovered a tooltip shows the address; a
// click opens it through the services when it is a web address. Returns true
// when clicked.
bool hyperlink(std::string_view text, const std::string& url, const PlatformServices& services);

// The label above a list inside a section body, with its 10-point space.
void list_label(std::string_view text);

// Width argument of text_field: the toolkit's default item width, or the
// whole width left on the line.
enum class FieldWidth { Default, Fill };

// A single-line text field editing text in place, with a hint shown while
// it is empty. The identifier is "##" + the given id. Escape ends the edit
// and keeps what was typed. Returns true when the text changed.
bool text_field(const char* id, std::string& text, const char* hint, FieldWidth width = FieldWidth::Default);

// A radio button; returns true when clicked.
bool radio_button(const char* text, bool selected);

// Whether a row of the given height, starting at the cursor and spanning the
// width left, would show in the current window at all.
bool row_in_view(float height);

}  // namespace tessarel
