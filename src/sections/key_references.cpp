/*
 * Draws the key references section in the editor and in the preview. edit_key_references wraps a
 * collapsible header, which is handed the visibility flag and the reference list, around
 * show_key_references_body. The body draws an optional rename row, a labelled hint and the
 * references as collapsible entries, each one a reference row plus its body. The preview skips a
 * hidden section and otherwise prints the heading and the references through preview_items.
 */
#include "sections/key_references.h"

#include "model/defaults.h"
#include "sections/header_rows.h"
#include "sections/item_list.h"
#include "sections/preview_shape.h"
#include "sections/reference_item.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <imgui.h>

namespace tessarel {

void show_key_references_label() {
    info_label(
        "Suggest a very short list of key references:",
        "Offer 2-3 key references.\n\nAdd sources by clicking on the '+' ('Add a reference') button in the section "
        "header.");
}

void show_key_reference_entry(Reference& reference, const SectionUi& ui) { show_reference_body(reference, ui); }

void show_key_references_body(References& key_references, const SectionUi& ui, bool edit_section_titles) {
    if (edit_section_titles) show_rename_row(key_references.title);
    space(10.0f);
    show_key_references_label();
    // Each entry's identifier is this prefix plus its 1-based position, so the third entry is
    // "my_collapsing_header3". Moves and deletions asked for by the rows take effect only after
    // the whole list is drawn. Passing ui.layouts lets entries out of view stand as spaces while
    // reference_layout_key gives the same value for their reference.
    edit_item_list(
        key_references.references, "my_collapsing_header", show_reference_row,
        [&](Reference& reference) { show_key_reference_entry(reference, ui); }, reference_layout_key, ui.layouts);
}

void edit_key_references(References& key_references, const SectionUi& ui, bool edit_section_titles) {
    const std::string title = display_title(key_references.title, DEFAULT_KEY_REFERENCES_TITLE);
    section_block(
        "collapsing_header_references", true,
        [&] { show_key_references_header(title, key_references.visible, key_references.references); },
        [&] { show_key_references_body(key_references, ui, edit_section_titles); });
}

void preview_key_references(const References& key_references, const SectionUi& ui) {
    // A hidden section adds nothing to the preview, not even its heading.
    if (!key_references.visible) return;
    preview_heading(display_title(key_references.title, DEFAULT_KEY_REFERENCES_TITLE));
    preview_items(key_references.references, [&](const Reference& reference) { preview_reference(reference, ui); });
}

}  // namespace tessarel
