/*
 * Keeps each wrapped label's measured size, so a label out of view takes its space without being
 * drawn. Entries are keyed by the address of the text string and measured again when the text,
 * wrap width, font or size changes. start_label_frame counts frames and drops entries left unused.
 */
#include "ui/label_sizes.h"

#include "ui/glyph_coverage.h"
#include "ui/widgets.h"

#include <imgui_internal.h>

namespace tessarel {

void start_label_frame(LabelSizes& sizes) {
    ++sizes.frame;
    // Pruning runs only on every 256th frame, and an entry survives if it was used on this frame
    // or the one before.
    if (sizes.frame % 256 != 0) return;
    std::erase_if(sizes.entries, [&](const auto& item) { return item.second.used + 1 < sizes.frame; });
    std::erase_if(sizes.blocks, [&](const auto& item) { return item.second.used + 1 < sizes.frame; });
}

void wrapped_label(const std::string& text, LabelSizes& sizes) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float wrap_width = ImGui::CalcWrapWidthForPos(window->DC.CursorPos, 0.0f);
    const ImFont* font = ImGui::GetFont();
    const float font_size = ImGui::GetFontSize();
    LabelSizes::Entry& entry = sizes.entries[&text];
    if (entry.text != text || entry.wrap_width != wrap_width || entry.font != font || entry.font_size != font_size) {
        // Measured as the toolkit measures a wrapped label.
        entry.size = ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, wrap_width);
        entry.text = text;
        entry.wrap_width = wrap_width;
        entry.font = font;
        entry.font_size = font_size;
    }
    entry.used = sizes.frame;
    if (ImGui::IsRectVisible(entry.size)) {
        label(text, true);
    } else {
        request_glyphs(text);
        ImGui::Dummy(entry.size);
    }
}

}  // namespace tessarel
