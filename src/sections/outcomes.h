/*
 * Declares the outcomes section's editor and preview, which take the level passed on to the index
 * walk, along with the body and the three part labels.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <cstdint>

namespace tessarel {

void edit_outcomes(Outcomes& outcomes, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void preview_outcomes(const Outcomes& outcomes, const SectionUi& ui, std::uint64_t level);

void show_outcomes_body(Outcomes& outcomes, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void show_results_label();
void show_impact_label();
void show_dissemination_label();

}  // namespace tessarel
