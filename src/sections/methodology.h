/*
 * Declares the methodology section's editor, its preview and the body drawn inside its collapsible
 * block.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

namespace tessarel {

void edit_methodology(Methodology& methodology, const SectionUi& ui, bool edit_section_titles);
void preview_methodology(const Methodology& methodology, const SectionUi& ui);

void show_methodology_body(Methodology& methodology, const SectionUi& ui, bool edit_section_titles);

}  // namespace tessarel
