#pragma once

#include "model/project.h"
#include "sections/list_requests.h"
#include "sections/section_ui.h"

#include <cstddef>
#include <cstdint>

// A reference as both the key references and the literature show it.
namespace tessarel {

// The entry's header row after its expand arrow: tick, title field, up, delete.
void show_reference_row(Reference& reference, std::size_t i, ListRequests& requests);

// The entry's body: the link label and field, then the source details.
void show_reference_body(Reference& reference, const SectionUi& ui);
void show_reference_link_field(std::string& hyperlink);

// What decides the height of the reference's open body.
std::uint64_t reference_layout_key(const Reference& reference);

// One ticked reference in the preview: grey title, link, ticked details.
void preview_reference(const Reference& reference, const SectionUi& ui);

}  // namespace tessarel
