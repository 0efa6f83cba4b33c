/*
 * Draws the resources section as an editable collapsible block and as a preview, each with two
 * note lists: existing resources first, then additional ones. The editor passes
 * show_resources_body to section_block, so the body runs only while the block is open. The preview
 * skips the whole section while it is unticked. Both use the default title while the user's title
 * is empty.
 */
#include "sections/resources.h"

#include "model/defaults.h"
#include "sections/header_rows.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

namespace tessarel {

void show_existing_resources_label() { label("Existing resources, e.g. equipment, computation clusters, etc.:"); }

void show_additional_resources_label() { label("Additional resources, e.g. facilities, equipment, etc.:"); }

void show_resources_body(Resources& resources, const SectionUi& ui, bool edit_section_titles) {
    if (edit_section_titles) show_rename_row(resources.title);
    space(10.0f);
    show_existing_resources_label();
    // The two lists take different id strings, "existing" and "additional", so their widgets stay
    // apart within the same body scope.
    edit_note_list(resources.existing, "existing", ui);
    add_note_button(resources.existing, add_note_text_b);
    space(10.0f);
    show_additional_resources_label();
    edit_note_list(resources.additional, "additional", ui);
    add_note_button(resources.additional, add_note_text_b);
}

void edit_resources(Resources& resources, const SectionUi& ui, bool edit_section_titles) {
    const std::string title = display_title(resources.title, DEFAULT_RESOURCES_TITLE);
    section_block(
        "collapsing_header_resources", true, [&] { show_plain_header(title, resources.visible); },
        [&] { show_resources_body(resources, ui, edit_section_titles); });
}

void preview_resources(const Resources& resources, const SectionUi& ui) {
    if (!resources.visible) return;
    preview_heading(display_title(resources.title, DEFAULT_RESOURCES_TITLE));
    // The preview draws the two lists back to back with no label between them. Each ticked note
    // brings its own 10-point space.
    preview_notes(resources.existing, ui);
    preview_notes(resources.additional, ui);
}

}  // namespace tessarel
