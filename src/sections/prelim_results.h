/*
 * Declares the preliminary-results section's editor and preview, and the body and label that the
 * editor draws inside its collapsible block.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

namespace tessarel {

void edit_prelim_results(PrelimResults& prelim_results, const SectionUi& ui, bool edit_section_titles);
void preview_prelim_results(const PrelimResults& prelim_results, const SectionUi& ui);

void show_prelim_results_body(PrelimResults& prelim_results, const SectionUi& ui, bool edit_section_titles);
void show_prelim_results_label();

}  // namespace tessarel
