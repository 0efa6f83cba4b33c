/*
 * Draws wrapped Dear ImGui labels and keeps each label's row layout between frames, keyed by the
 * address of its string. wrapped_label lays the text out again only when the text, wrap width,
 * atlas generation, font or font size changed. It then reserves the full size and draws only the
 * rows inside the clip rectangle. start_label_frame counts frames and every 256th frame prunes
 * stale entries.
 */
#include "text_field/label_sizes.h"

#include "glyph_atlas/atlas_generation.h"
#include "glyph_atlas/glyph_coverage.h"

#include <imgui_internal.h>

namespace tessarel {

void start_label_frame(LabelSizes& sizes) {
    ++sizes.frame;
    if (sizes.frame % 256 != 0) return;
    // Keeps an entry when used + 1 >= frame. At frame 512, an entry used at 511 survives and one
    // used at 510 goes, even if it was drawn recently before that.
    std::erase_if(sizes.entries, [&](const auto& item) { return item.second.used + 1 < sizes.frame; });
    std::erase_if(sizes.blocks, [&](const auto& item) { return item.second.used + 1 < sizes.frame; });
}

void wrapped_label(const std::string& text, LabelSizes& sizes) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // A skipped window neither lays out nor marks the entry used.
    if (window->SkipItems) return;
    const float wrap_width = ImGui::CalcWrapWidthForPos(window->DC.CursorPos, 0.0f);
    const ImFont* font = g.Font;
    const float font_size = g.FontSize;
    const std::uint64_t generation = atlas_generation();
    // A new string at a freed address still relays out, because the stored text is compared.
    LabelSizes::Entry& entry = sizes.entries[&text];
    if (entry.rows.empty() || entry.text != text || entry.wrap_width != wrap_width || entry.generation != generation ||
        entry.font != font || entry.font_size != font_size) {
        // Asked for once per layout, so that scrolling never waits for the atlas to grow.
        request_glyphs(text);
        entry.rows = break_rows(text, *font, font_size, wrap_width);
        entry.size = ImVec2(rows_width(entry.rows), static_cast<float>(entry.rows.size()) * font_size);
        entry.text = text;
        entry.wrap_width = wrap_width;
        entry.generation = generation;
        entry.font = font;
        entry.font_size = font_size;
    }
    // Marked used even when clipped, so pruning keeps labels that are out of view but still laid
    // out.
    entry.used = sizes.frame;
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, ImVec2(pos.x + entry.size.x, pos.y + entry.size.y));
    // The full height is reserved before the clip test, so the scroll height counts rows out of
    // view.
    ImGui::ItemSize(entry.size, 0.0f);
    if (!ImGui::ItemAdd(bb, 0)) return;
    const ImRect& clip = window->ClipRect;
    // Only the rows overlapping the clip rectangle vertically are drawn.
    const RowRange range = visible_rows(entry.rows.size(), pos.y, font_size, clip.Min.y, clip.Max.y);
    draw_rows(*window->DrawList, *font, font_size, pos, ImGui::GetColorU32(ImGuiCol_Text), text, entry.rows, range);
    // The log reads the label as one text, as it reads the toolkit's own labels.
    if (g.LogEnabled) ImGui::LogRenderedText(&pos, text.data(), text.data() + text.size());
}

}  // namespace tessarel
