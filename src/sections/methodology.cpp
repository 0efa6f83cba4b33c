/*
 * Draws the methodology section, which is a single note list. In the editor it is a collapsible
 * block with an optional rename row, the notes and their "Add a note" button. In the preview, a
 * visible section shows its heading and its notes.
 */
#include "sections/methodology.h"

#include "model/defaults.h"
#include "sections/header_rows.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"

namespace tessarel {

void show_methodology_body(Methodology& methodology, const SectionUi& ui, bool edit_section_titles) {
    if (edit_section_titles) show_rename_row(methodology.title);
    // Unlike the literature body, no 10-point space or label comes before the list.
    edit_note_list(methodology.notes, "notes", ui);
    add_note_button(methodology.notes, add_note_text_b);
}

void edit_methodology(Methodology& methodology, const SectionUi& ui, bool edit_section_titles) {
    const std::string title = display_title(methodology.title, DEFAULT_METHODOLOGY_TITLE);
    section_block(
        "collapsing_header_methodology", true, [&] { show_plain_header(title, methodology.visible); },
        [&] { show_methodology_body(methodology, ui, edit_section_titles); });
}

void preview_methodology(const Methodology& methodology, const SectionUi& ui) {
    if (!methodology.visible) return;
    preview_heading(display_title(methodology.title, DEFAULT_METHODOLOGY_TITLE));
    preview_notes(methodology.notes, ui);
}

}  // namespace tessarel
