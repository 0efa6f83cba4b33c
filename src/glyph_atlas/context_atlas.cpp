#include "glyph_atlas/context_atlas.h"

#include "glyph_atlas/toolkit_internals.h"

#include <imgui.h>

namespace tessarel {

namespace {

// The font at the same place in the new atlas; its first font for one of no
// atlas (or null when it has none).
ImFont* counterpart(const ImFont* font, const ImFontAtlas* from, ImFontAtlas& to) {
    if (to.Fonts.empty()) return nullptr;
    if (from)
        for (int i = 0; i < from->Fonts.Size && i < to.Fonts.Size; ++i)
            if (from->Fonts[i] == font) return to.Fonts[i];
    return to.Fonts[0];
}

}  // namespace

void point_context_at(ImGuiContext& g, ImFontAtlas& atlas) {
    IM_ASSERT(!g.WithinFrameScope && "a context takes a new atlas between frames only");
    ImFontAtlas* old = g.IO.Fonts;
    if (old == &atlas) return;
    if (g.IO.FontDefault) g.IO.FontDefault = counterpart(g.IO.FontDefault, old, atlas);
    for (ImFont*& font : g.FontStack) font = counterpart(font, old, atlas);
    ImFont* current = g.Font ? counterpart(g.Font, old, atlas) : nullptr;
    g.IO.Fonts = &atlas;
    if (current && atlas.IsBuilt()) {
        ImGuiContext* previous = ImGui::GetCurrentContext();
        ImGui::SetCurrentContext(&g);
        ImGui::SetCurrentFont(current);  // also the draw lists' font and the atlas's lines
        ImGui::SetCurrentContext(previous);
    } else {
        g.Font = nullptr;
        g.DrawListSharedData.Font = nullptr;
        g.DrawListSharedData.TexUvLines = nullptr;
    }
}

}  // namespace tessarel
