#pragma once

#include "glyph_atlas/atlas_generation.h"
#include "glyph_atlas/glyph_coverage.h"

#include <imgui.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct ImGuiContext;

namespace tessarel {

// Text styles, in logical points.
inline constexpr float body_text_size = 12.5f;
inline constexpr float heading_text_size = 18.0f;

// The fonts of the atlas, in the order build_font_atlas adds them. Every one
// is DejaVu Sans (with, on demand, Noto Color Emoji and whatever installed
// face covers the text shown); Body is the default font.
enum class FontRole { Body = 0, Size14 = 1, Size16 = 2, Heading = 3 };
inline constexpr int font_role_count = 4;

// Size of each role in logical points.
float font_role_points(FontRole role);

struct FontBuilder;
struct FontBuild;

// An atlas with what it points at.
struct TaggedAtlas {
    ImFontAtlas atlas;
    AtlasTag tag;
};

// An atlas that grows: the requests of the drawing code, the faces found and
// the glyphs added on demand, built on a second thread into a new atlas,
// which is then published: the contexts drawing with the set are pointed at
// it and the old atlas is freed. Owned by whoever owns the contexts (the
// window runner, the test driver); it must outlive them. The destructor waits
// for a build in flight.
struct FontSet {
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    GlyphRequests requests;        // every atlas of the set points at them: they outlive a publish
    std::uint64_t generation = 0;  // of the live atlas: how many atlases were published
    // Called on the builder thread once a build is ready to be taken in (to
    // wake a loop that waits for events); set before the first frame.
    std::function<void()> on_built;
    std::vector<ImGuiContext*> contexts;  // drawing with the live atlas
    std::unique_ptr<TaggedAtlas> live;    // null until built
    // The faces and the glyphs added so far; null while a build has them.
    std::unique_ptr<FontBuilder> builder;
    std::unique_ptr<FontBuild> pending;  // the build in flight
};

// The atlas the set's contexts draw with; null before build_font_atlas.
ImFontAtlas* live_atlas(const FontSet& fonts);

// The context draws with the set's live atlas, and with each one published
// later, until it is detached (before it is destroyed).
void attach_context(FontSet& fonts, ImGuiContext& context);
void detach_context(FontSet& fonts, ImGuiContext& context);

// Builds the four fonts at the given zoom (faces found through fontconfig)
// holding what the interface itself shows (Basic Latin and Latin-1, the
// program's symbols; its emoji in the body font only) and their RGBA
// texture, on the calling thread. The atlas keeps no input data: a later
// build reads the faces' files again. Returns false when a face is missing;
// the atlas then holds what could be found, or the toolkit's built-in font,
// so drawing still works. With a font set the atlas is published as the
// set's live one (between frames, or on any thread before a context is
// attached) and can grow afterwards (grow_font_atlas); the standalone one
// stays as built. Call before the renderer makes its font texture.
bool build_font_atlas(ImFontAtlas& atlas, float zoom);
bool build_font_atlas(FontSet& fonts, float zoom);

// Between frames, on the thread that draws; never waits. Publishes a build
// that is ready, then hands the glyphs requested since the last build (those
// some installed face has: DejaVu Sans first, Noto Color Emoji for emoji,
// then any face covering the code point) to a new build on a second thread;
// they show once a later call publishes it. All requests of a frame make one
// build. True when it published an atlas: every ImFont* of the old one is
// gone, and the renderer's font texture must be made again.
bool grow_font_atlas(FontSet& fonts);

// Between frames: waits until every glyph requested so far is in the live
// atlas (or known to have no face). True when it published an atlas.
bool wait_for_font_atlas(FontSet& fonts);

// After the renderer has made its texture from the atlas: frees the atlas's
// copy of the pixels. Nothing may ask the atlas for its pixels again (it
// would try to build itself anew, from input data it no longer has).
void drop_uploaded_pixels(ImFontAtlas& atlas);

// The font of a role in the current context's atlas. Fetch it anew after
// every frame: an atlas published between frames has other fonts.
ImFont* font(FontRole role);

}  // namespace tessarel
