#pragma once

#include "model/project.h"
#include "sections/list_requests.h"
#include "sections/section_ui.h"

#include <cstddef>
#include <cstdint>

namespace tessarel {

void edit_funding(FundingOptions& funding, const SectionUi& ui, bool edit_section_titles);
void preview_funding(const FundingOptions& funding, const SectionUi& ui);

void show_funding_body(FundingOptions& funding, const SectionUi& ui, bool edit_section_titles);
void show_funding_label();

// The header row of a programme entry after its expand arrow: tick, name,
// up (from position 1), delete (always).
void show_programme_row(Programme& programme, std::size_t i, ListRequests& requests);

// The open entry: annotation, link, deadline grid.
void show_programme_body(Programme& programme, const SectionUi& ui);
void show_annotation_label();
void show_programme_link_field(std::string& hyperlink);

// What decides the height of the programme's open body.
std::uint64_t programme_layout_key(const Programme& programme);

// The deadline's grid row: label, date fields, then the moment rebuilt.
void show_deadline_row(Date& deadline, const SectionUi& ui);
void show_deadline_label();

}  // namespace tessarel
