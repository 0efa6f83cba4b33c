#pragma once

struct ImFontAtlas;

namespace tessarel {

// Gives the live atlas what the built one holds (glyphs, texture, inputs)
// while its fonts stay the same objects, so that every ImFont* handed out
// stays valid; the built atlas is left with the old content, to be thrown
// away. Both must hold the same number of fonts, in the same order; the live
// atlas keeps its texture handle (make the renderer's texture again), its
// settings and its UserData. Between frames only, on the thread that draws.
void swap_atlas_content(ImFontAtlas& live, ImFontAtlas& built);

}  // namespace tessarel
