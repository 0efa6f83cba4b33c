#pragma once

struct ImFont;
struct ImFontAtlas;

namespace tessarel {

// Text styles, in logical points.
inline constexpr float body_text_size = 12.5f;
inline constexpr float heading_text_size = 18.0f;

// The fonts of the atlas, in the order build_font_atlas adds them. Every one
// is DejaVu Sans with Noto Color Emoji merged in; Body is the default font.
enum class FontRole { Body = 0, Size14 = 1, Size16 = 2, Heading = 3 };

// Size of each role in logical points.
float font_role_points(FontRole role);

// Clears the atlas, adds the four fonts at the given zoom (faces found
// through fontconfig, colour emoji painted in) and builds its RGBA texture.
// Returns false when a face is missing; the atlas then holds what could be
// found, or the toolkit's built-in font, so drawing still works. Call before
// the renderer makes its font texture, and do not rebuild the atlas
// afterwards: the emoji live only in the texture built here.
bool build_font_atlas(ImFontAtlas& atlas, float zoom);

// The font of a role in the current context's atlas.
ImFont* font(FontRole role);

}  // namespace tessarel
