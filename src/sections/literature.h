/*
 * Declares the literature section's editor and preview and the pieces of its body.
 * show_cited_papers_label takes the reference list because its button appends to it.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

namespace tessarel {

void edit_literature(Literature& literature, const SectionUi& ui, bool edit_section_titles);
void preview_literature(const Literature& literature, const SectionUi& ui);

void show_literature_body(Literature& literature, const SectionUi& ui, bool edit_section_titles);
void show_literature_label();
void show_cited_papers_label(std::vector<Reference>& references);
void show_literature_reference_entry(Reference& reference, const SectionUi& ui);

}  // namespace tessarel
