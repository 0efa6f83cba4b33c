#pragma once

struct ImGuiContext;
struct ImFontAtlas;

namespace tessarel {

// Between frames, on the thread that draws: the context draws with the atlas
// from now on. Every font the context holds (the current font, the font
// stack, the default font, the draw lists' shared data) moves to the font at
// the same place in the new atlas, so that nothing in the context points
// into the old one, which may then be freed. The renderer's texture is the
// caller's to make again.
void point_context_at(ImGuiContext& context, ImFontAtlas& atlas);

}  // namespace tessarel
