/*
 * Draws one reference entry in three forms: its header row, its open body and its preview entry.
 * The header row records up and delete requests by position in ListRequests rather than changing
 * the list while it is drawn. reference_layout_key counts only the source details, so editing the
 * title or link leaves a remembered body height as it is.
 */
#include "sections/reference_item.h"

#include "sections/layout_memory.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "ui/widgets.h"

#include <imgui.h>

namespace tessarel {

void show_reference_row(Reference& reference, std::size_t i, ListRequests& requests) {
    tick_box(reference.visible);
    hover_text("Check to show the reference to this source.\nUncheck to hide it in the document.");
    ImGui::SameLine();
    text_field("title", reference.title, "Reference title");
    // The first entry gets no up button because nothing is above it, but it can still be deleted.
    if (i > 0) {
        ImGui::SameLine();
        up_button(i, requests);
    }
    ImGui::SameLine();
    delete_button(i, requests, "Click to delete this reference entirely. \nALERT: You cannot undo this action!");
}

void show_reference_link_field(std::string& hyperlink) {
    text_field("link", hyperlink, "https://doi.org/10.1000/182", FieldWidth::Fill);
}

void show_reference_body(Reference& reference, const SectionUi& ui) {
    label("Link to reference/source:");
    show_reference_link_field(reference.hyperlink);
    edit_source_details(reference.source_details, ui);
}

std::uint64_t reference_layout_key(const Reference& reference) {
    LayoutKey key;
    key.add(reference.source_details);
    return key.value();
}

void preview_reference(const Reference& reference, const SectionUi& ui) {
    space(10.0f);
    preview_item_title(reference.title);
    // An empty link draws no hyperlink row, so the details follow the title directly.
    if (!reference.hyperlink.empty()) hyperlink(reference.hyperlink, reference.hyperlink, ui.services);
    // The close variant puts no 10-point space before each detail, which keeps the details tight
    // under the title.
    preview_notes_close(reference.source_details, ui);
}

}  // namespace tessarel
