/*
 * Draws the preliminary-results section twice: as an editable collapsible block and as a read-only
 * preview. edit_prelim_results hands show_prelim_results_body to section_block, so the body runs
 * only while the block is open. Both sides use the default title while the user's title is empty.
 * Both read the same note list, and the preview shows only the ticked notes.
 */
#include "sections/prelim_results.h"

#include "model/defaults.h"
#include "sections/header_rows.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <imgui.h>

namespace tessarel {

void show_prelim_results_label() {
    info_label("Refer to some preliminary results which may make the project viable:",
               "Describe preliminary results, e.g. published/unpublished works, unpublished finished/unfinished works, "
               "preliminary calculations and estimations, etc.");
}

// The rename row appears only while section titles may be edited. The label, the note list and its
// add button follow in every frame the block is open.
void show_prelim_results_body(PrelimResults& prelim_results, const SectionUi& ui, bool edit_section_titles) {
    if (edit_section_titles) show_rename_row(prelim_results.title);
    space(10.0f);
    show_prelim_results_label();
    edit_note_list(prelim_results.notes, "notes", ui);
    add_note_button(prelim_results.notes, add_note_text_a);
}

void edit_prelim_results(PrelimResults& prelim_results, const SectionUi& ui, bool edit_section_titles) {
    // Kept as a local because the header lambda captures it by reference, and it must outlive the
    // section_block call.
    const std::string title = display_title(prelim_results.title, DEFAULT_PRELIM_RESULTS_TITLE);
    section_block(
        "collapsing_header_results", true, [&] { show_prelim_results_header(title, prelim_results.visible); },
        [&] { show_prelim_results_body(prelim_results, ui, edit_section_titles); });
}

void preview_prelim_results(const PrelimResults& prelim_results, const SectionUi& ui) {
    // An unticked section draws nothing in the preview, not even its heading, but its notes stay
    // in the model.
    if (!prelim_results.visible) return;
    preview_heading(display_title(prelim_results.title, DEFAULT_PRELIM_RESULTS_TITLE));
    preview_notes(prelim_results.notes, ui);
}

}  // namespace tessarel
