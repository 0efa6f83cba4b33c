#pragma once

#include <string>

#include <imgui.h>

namespace tessarel {

// The one text style of all guide page text. Sizes are in pixels (points times the zoom).
struct GuideTextFormat {
    ImFont* font = nullptr;  // proportional face; nullptr draws with the current font
    float font_size = 14.0f;
    float line_height = 21.0f;
    ImU32 colour = IM_COL32(160, 160, 160, 255);
};

// One run of text set in a format.
struct GuideText {
    std::string text;
    GuideTextFormat format;
};

inline constexpr float guide_font_points = 14.0f;
inline constexpr float guide_line_factor = 1.68f;

// Built from the body text size of the current style (in points), the theme and the zoom.
GuideTextFormat guide_text_format(float body_size, bool dark_theme, float zoom, ImFont* font);

// The same for the current frame: the style's body size, theme and zoom.
GuideTextFormat guide_text_format();

}  // namespace tessarel
