#include "glyph_atlas/atlas_swap.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <utility>

namespace tessarel {

namespace {

// Every member of the toolkit's font and atlas is named below: a new toolkit
// version with other members must be looked at again.
static_assert(sizeof(ImFont) == 160, "ImFont changed: check swap_font");
static_assert(sizeof(ImFontAtlas) == 1184, "ImFontAtlas changed: check swap_atlas_content");

// Everything but the font's place (atlas, inputs), which repoint restores.

void swap_font(ImFont& a, ImFont& b) {
    a.IndexAdvanceX.swap(b.IndexAdvanceX);
    std::swap(a.FallbackAdvanceX, b.FallbackAdvanceX);
    std::swap(a.FontSize, b.FontSize);
    a.IndexLookup.swap(b.IndexLookup);
    a.Glyphs.swap(b.Glyphs);  // FallbackGlyph points in here and goes along
    std::swap(a.FallbackGlyph, b.FallbackGlyph);
    std::swap(a.FallbackChar, b.FallbackChar);
    std::swap(a.EllipsisChar, b.EllipsisChar);
    std::swap(a.EllipsisCharCount, b.EllipsisCharCount);
    std::swap(a.EllipsisWidth, b.EllipsisWidth);
    std::swap(a.EllipsisCharStep, b.EllipsisCharStep);
    std::swap(a.DirtyLookupTables, b.DirtyLookupTables);
    std::swap(a.Scale, b.Scale);
    std::swap(a.Ascent, b.Ascent);
    std::swap(a.Descent, b.Descent);
    std::swap(a.MetricsTotalSurface, b.MetricsTotalSurface);
    std::swap(a.Used4kPagesMap, b.Used4kPagesMap);
}

// Fonts named by the atlas's inputs and custom rectangles, moved from one
// atlas's font objects to the other's.
ImFont* counterpart(ImFont* font, const ImFontAtlas& from, const ImFontAtlas& to) {
    for (int i = 0; i < from.Fonts.Size; ++i)
        if (from.Fonts[i] == font) return to.Fonts[i];
    return font;
}

void repoint(ImFontAtlas& atlas, const ImFontAtlas& other) {
    for (ImFontConfig& config : atlas.ConfigData) config.DstFont = counterpart(config.DstFont, other, atlas);
    for (ImFontAtlasCustomRect& rect : atlas.CustomRects)
        if (rect.Font) rect.Font = counterpart(rect.Font, other, atlas);
    for (ImFont* font : atlas.Fonts) {
        font->ContainerAtlas = &atlas;
        font->ConfigData = nullptr;
        font->ConfigDataCount = 0;
    }
    ImFontAtlasUpdateConfigDataPointers(&atlas);
}

}  // namespace

void swap_atlas_content(ImFontAtlas& live, ImFontAtlas& built) {
    IM_ASSERT(!live.Locked && live.Fonts.Size == built.Fonts.Size);
    for (int i = 0; i < live.Fonts.Size; ++i) swap_font(*live.Fonts[i], *built.Fonts[i]);
    std::swap(live.TexReady, built.TexReady);
    std::swap(live.TexPixelsUseColors, built.TexPixelsUseColors);
    std::swap(live.TexPixelsAlpha8, built.TexPixelsAlpha8);
    std::swap(live.TexPixelsRGBA32, built.TexPixelsRGBA32);
    std::swap(live.TexWidth, built.TexWidth);
    std::swap(live.TexHeight, built.TexHeight);
    std::swap(live.TexUvScale, built.TexUvScale);
    std::swap(live.TexUvWhitePixel, built.TexUvWhitePixel);
    live.CustomRects.swap(built.CustomRects);
    live.ConfigData.swap(built.ConfigData);
    std::swap(live.TexUvLines, built.TexUvLines);
    std::swap(live.PackIdMouseCursors, built.PackIdMouseCursors);
    std::swap(live.PackIdLines, built.PackIdLines);
    repoint(live, built);
    repoint(built, live);
}

}  // namespace tessarel
