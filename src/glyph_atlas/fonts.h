#pragma once

#include "glyph_atlas/glyph_coverage.h"

#include <imgui.h>

#include <functional>
#include <memory>
#include <vector>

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

struct FontBuilder;
struct FontBuild;

// An atlas that grows: the requests of the drawing code, the faces found and
// the glyphs added on demand, built on a second thread. Owned next to the
// atlas (the window runner, the test driver); the atlas must not outlive it.
// The destructor waits for a build in flight.
struct FontSet {
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    GlyphRequests requests;
    int builds = 0;         // how many atlases were built and taken in
    int face_searches = 0;  // how often fontconfig was asked for faces, as of the last build taken in
    // Called on the builder thread once a build is ready to be taken in (to
    // wake a loop that waits for events); set before the first frame.
    std::function<void()> on_built;
    // The faces and the glyphs added so far; null while a build has them.
    std::unique_ptr<FontBuilder> builder;
    std::unique_ptr<FontBuild> pending;  // the build in flight
    // The glyph ranges the atlas was built from, live as long as its inputs.
    std::vector<std::vector<ImWchar>> ranges;
};

// Clears the atlas, adds the four fonts at the given zoom (faces found
// through fontconfig, colour emoji painted in) holding what the interface
// itself shows (Latin and its common extensions, punctuation, the program's
// symbols) and builds its RGBA texture, on the calling thread. Returns false
// when a face is missing; the atlas then holds what could be found, or the
// toolkit's built-in font, so drawing still works. Call before the renderer
// makes its font texture. With a font set the atlas can grow afterwards
// (grow_font_atlas); without, it stays as built.
bool build_font_atlas(ImFontAtlas& atlas, float zoom);
bool build_font_atlas(ImFontAtlas& atlas, FontSet& fonts, float zoom);

// Between frames, on the thread that draws; never waits. Takes in a build
// that is ready, then hands the glyphs requested since the last build (those
// some installed face has: DejaVu Sans first, Noto Color Emoji for emoji,
// then any face covering the code point) to a new build on a second thread;
// they show once a later call takes it in. All requests of a frame make one
// build, fonts staying the same objects. True when it took a build in: the
// renderer's font texture must then be made again.
bool grow_font_atlas(ImFontAtlas& atlas, FontSet& fonts);

// Between frames: waits until every glyph requested so far is in the atlas
// (or known to have no face). True when the atlas changed.
bool wait_for_font_atlas(ImFontAtlas& atlas, FontSet& fonts);

// The font of a role in the current context's atlas.
ImFont* font(FontRole role);

}  // namespace tessarel
