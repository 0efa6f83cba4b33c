/*
 * Declares the budget section's editor, preview and body, with one label function for each budget
 * part; level is passed on to the index walk that picks the parts shown.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <cstdint>

namespace tessarel {

void edit_budget(Budget& budget, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void preview_budget(const Budget& budget, const SectionUi& ui, std::uint64_t level);

void show_budget_body(Budget& budget, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void show_facilities_label();
void show_materials_label();
void show_miscellaneous_label();
void show_overheads_label();
void show_personnel_label();
void show_workshops_label();

}  // namespace tessarel
