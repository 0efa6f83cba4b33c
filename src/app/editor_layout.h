#pragma once

#include <imgui.h>

namespace tessarel {

// Widths of the preview side panel, in logical points.
inline constexpr float preview_default_width = 200.0f;
inline constexpr float preview_min_width = 96.0f;
inline constexpr float preview_right_max_width = 600.0f;
// What a side panel leaves the central panel, whatever the window's size: the
// panel's own bounds give way to it in a narrow window.
inline constexpr float editor_min_width = 200.0f;

// Window names of the editor's panels (fixed, distinct identifiers).
inline constexpr const char* menu_panel_name = "##editor_menu_panel";
inline constexpr const char* preview_left_name = "##preview_panel_left";
inline constexpr const char* preview_right_name = "##preview_panel_right";
inline constexpr const char* central_panel_name = "##editor_central_panel";

// The centred preview column: 85 % of the width, at least 360 and at most 750
// points (pixels in, pixels out).
float preview_column_width(float available);

// The editor column: 90 % of the width.
float editor_column_width(float available);

}  // namespace tessarel
