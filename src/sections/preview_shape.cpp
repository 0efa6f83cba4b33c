#include "sections/preview_shape.h"

#include "glyph_atlas/fonts.h"
#include "text_field/field_store.h"
#include "text_field/wrapped_label.h"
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

// The label of a note keeps its rows by the note, as its field does: one
// layout of the text serves both where they are as wide.
void note_label(const Note& note, const SectionUi& ui) {
    if (ui.layouts) {
        const TextOwner owner(note.id.value());
        wrapped_label(note.note, ui.layouts->rows);
    } else {
        label(note.note, true);
    }
}

}  // namespace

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
