/*
 * Draws a wrapped label as one item. Its rows come from the cache for the current font, size and
 * wrap width, and the whole block is reserved for layout. Only the rows inside the window's clip
 * rectangle are drawn.
 */
#include "text_field/wrapped_label.h"

#include "glyph_atlas/toolkit_internals.h"

namespace tessarel {

void wrapped_label(const std::string& text, RowCache& cache) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const float wrap_width = ImGui::CalcWrapWidthForPos(window->DC.CursorPos, 0.0f);
    const float font_size = g.FontSize;
    const RowLayout& layout = cached_rows(cache, text, *g.Font, font_size, wrap_width);
    // The height is the row count times the font size, so 3 rows at 13 px take 39 px; the width is
    // that of the widest row.
    const ImVec2 size(layout.widest, static_cast<float>(layout.rows.size()) * font_size);
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, ImVec2(pos.x + size.x, pos.y + size.y));
    ImGui::ItemSize(size, 0.0f);
    if (!ImGui::ItemAdd(bb, 0)) return;
    const ImRect& clip = window->ClipRect;
    const RowRange range = visible_rows(layout.rows.size(), pos.y, font_size, clip.Min.y, clip.Max.y);
    draw_rows(*window->DrawList, *g.Font, font_size, pos, ImGui::GetColorU32(ImGuiCol_Text), text, layout.rows, range);
    // The log reads the label as one text, as it reads the toolkit's own labels.
    if (g.LogEnabled) ImGui::LogRenderedText(&pos, text.data(), text.data() + text.size());
}

}  // namespace tessarel
