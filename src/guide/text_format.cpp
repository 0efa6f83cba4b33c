#include "guide/text_format.h"

#include "glyph_atlas/fonts.h"
#include "ui/theme.h"
#include "ui/zoom.h"

namespace tessarel {

GuideTextFormat guide_text_format(float body_size, bool dark_theme, float zoom, ImFont* font) {
    GuideTextFormat format;
    format.font = font;
    format.font_size = guide_font_points * zoom;
    // Spaced from the body size, not from its own size, so the pages breathe like the rest.
    format.line_height = guide_line_factor * body_size * zoom;
    format.colour = dark_theme ? IM_COL32(160, 160, 160, 255) : IM_COL32(85, 85, 85, 255);
    return format;
}

GuideTextFormat guide_text_format() {
    return guide_text_format(body_text_size, is_dark_theme(), zoom_factor, font(FontRole::Size14));
}

}  // namespace tessarel
