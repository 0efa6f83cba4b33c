/*
 * Draws the literature survey section. In the editor it is a collapsible block whose body holds an
 * optional rename row, the survey's note list with its "Add a note" button, and the cited papers
 * as collapsible reference entries. In the preview, when the section is visible, it shows the
 * heading, the notes and the references. References are added from a button beside the cited
 * papers label, and the header is given no list.
 */
#include "sections/literature.h"

#include "model/defaults.h"
#include "sections/header_rows.h"
#include "sections/item_list.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "sections/reference_item.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <imgui.h>

namespace tessarel {

void show_literature_label() { label("Draft a short survey of existing literature (try to be critical):"); }

void show_cited_papers_label(std::vector<Reference>& references) {
    row_label("Add references to the cited papers:");
    ImGui::SameLine();
    // The new default reference is appended before edit_item_list reads the list's size, so it is
    // drawn as an entry in the same frame.
    if (add_item_button("Add a reference")) references.push_back(Reference{});
}

void show_literature_reference_entry(Reference& reference, const SectionUi& ui) { show_reference_body(reference, ui); }

void show_literature_body(Literature& literature, const SectionUi& ui, bool edit_section_titles) {
    if (edit_section_titles) show_rename_row(literature.title);
    space(10.0f);
    show_literature_label();
    edit_note_list(literature.notes, "notes", ui);
    // The button sits under the list, so a note added here is first drawn in the next frame.
    add_note_button(literature.notes, add_note_text_a);
    space(10.0f);
    show_cited_papers_label(literature.references);
    // The prefix names this list's entries and, through its identifier, the block of remembered
    // layouts kept for it in ui.layouts.
    edit_item_list(
        literature.references, "my_collapsing_source", show_reference_row,
        [&](Reference& reference) { show_literature_reference_entry(reference, ui); }, reference_layout_key,
        ui.layouts);
}

void edit_literature(Literature& literature, const SectionUi& ui, bool edit_section_titles) {
    const std::string title = display_title(literature.title, DEFAULT_LITERATURE_TITLE);
    section_block(
        "collapsing_header_survey", true, [&] { show_plain_header(title, literature.visible); },
        [&] { show_literature_body(literature, ui, edit_section_titles); });
}

void preview_literature(const Literature& literature, const SectionUi& ui) {
    if (!literature.visible) return;
    preview_heading(display_title(literature.title, DEFAULT_LITERATURE_TITLE));
    preview_notes(literature.notes, ui);
    // One space for the list, whether or not any reference is ticked.
    if (!literature.references.empty()) space(10.0f);
    preview_items(literature.references, [&](const Reference& reference) { preview_reference(reference, ui); });
}

}  // namespace tessarel
