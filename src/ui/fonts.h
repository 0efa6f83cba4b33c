#pragma once

#include "ui/glyph_coverage.h"

#include <array>
#include <memory>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace tessarel {

// Text styles, in logical points.
inline constexpr float body_text_size = 12.5f;
inline constexpr float heading_text_size = 18.0f;

// The fonts of the atlas, in the order build_font_atlas adds them. Every one
// is DejaVu Sans with Noto Color Emoji merged in (and, on demand, whatever
// installed face covers the text shown); Body is the default font.
enum class FontRole { Body = 0, Size14 = 1, Size16 = 2, Heading = 3 };
inline constexpr int font_role_count = 4;

// Size of each role in logical points.
float font_role_points(FontRole role);

struct FontFaces;

// An atlas that grows: the faces found, the glyphs added on demand and the
// requests of the drawing code. Owned next to the atlas (the window runner,
// the test driver); the atlas must not outlive it.
struct FontSet {
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    float zoom = 1.0f;
    GlyphRequests requests;
    // Per font role: code points added beyond the start set, sorted.
    std::array<std::vector<char32_t>, font_role_count> added;
    int builds = 0;  // how many times the atlas was built
    std::unique_ptr<FontFaces> faces;
};

// Clears the atlas, adds the four fonts at the given zoom (faces found
// through fontconfig, colour emoji painted in) holding what the interface
// itself shows (Latin and its common extensions, punctuation, the program's
// symbols) and builds its RGBA texture. Returns false when a face is missing;
// the atlas then holds what could be found, or the toolkit's built-in font,
// so drawing still works. Call before the renderer makes its font texture.
// With a font set the atlas can grow afterwards (grow_font_atlas); without,
// it stays as built.
bool build_font_atlas(ImFontAtlas& atlas, float zoom);
bool build_font_atlas(ImFontAtlas& atlas, FontSet& fonts, float zoom);

// Between frames: adds the glyphs requested since the last call that some
// installed face has (DejaVu Sans first, Noto Color Emoji for emoji, then any
// face covering the code point) and rebuilds the atlas, fonts staying the same
// objects. True when it rebuilt: the renderer's font texture must then be
// made again. All requests of a frame make one rebuild.
bool grow_font_atlas(ImFontAtlas& atlas, FontSet& fonts);

// The font of a role in the current context's atlas.
ImFont* font(FontRole role);

}  // namespace tessarel
