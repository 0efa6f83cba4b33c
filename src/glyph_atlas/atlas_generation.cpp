/*
 * Reads the generation stored in the tag of the current context's font atlas.
 */
#include "glyph_atlas/atlas_generation.h"

#include <imgui.h>

namespace tessarel {

std::uint64_t atlas_generation() {
    // No context, no atlas, or an untagged atlas all give 0.
    if (!ImGui::GetCurrentContext()) return 0;
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    if (!atlas || !atlas->UserData) return 0;
    return static_cast<const AtlasTag*>(atlas->UserData)->generation;
}

}  // namespace tessarel
