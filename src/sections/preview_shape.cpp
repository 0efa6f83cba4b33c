#include "sections/preview_shape.h"

#include "sections/entry_space.h"
#include "glyph_atlas/fonts.h"
#include "text_field/label_sizes.h"
#include "ui/widgets.h"

namespace tessarel {

void preview_heading(std::string_view display_title) {
    space(14.0f);
    styled_label(display_title, FontRole::Heading, true);
}

void preview_item_title(std::string_view title) {
    constexpr float grey = 0x60 / 255.0f;
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(grey, grey, grey, 1.0f));
    styled_label(title, FontRole::Size14, true);
    ImGui::PopStyleColor();
}

namespace {

void note_label(const Note& note, const SectionUi& ui) {
    if (ui.label_sizes)
        wrapped_label(note.note, *ui.label_sizes);
    else
        label(note.note, true);
}

}  // namespace

void preview_block(const void* owner, std::uint64_t key, const SectionUi& ui, DrawStep draw) {
    if (!ui.label_sizes) {
        draw();
        return;
    }
    LayoutKey full;
    full.add(key);
    full.add(ImGui::GetContentRegionAvail().x);
    full.add(ImGui::GetFontSize());
    add_atlas_generation(full);
    LabelSizes::Block& block = ui.label_sizes->blocks[owner];
    const bool known = block.used != 0 && block.key == full.value();
    block.used = ui.label_sizes->frame;
    if (known && !must_draw_row(block.size.extent, false)) {
        stand_in(block.size, 0.0f);
        return;
    }
    block.size = drawn_size(draw);
    block.key = full.value();
}

void preview_notes(const Notes& notes, const SectionUi& ui) {
    for (const Note& note : notes) {
        if (!note.visible) continue;
        space(10.0f);
        note_label(note, ui);
    }
}

void preview_notes_close(const Notes& notes, const SectionUi& ui) {
    for (const Note& note : notes)
        if (note.visible) note_label(note, ui);
}

}  // namespace tessarel
