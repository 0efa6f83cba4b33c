/*
 * Declares the scripting section's editor and preview, and the body the editor draws only while
 * the section's block is open.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

namespace tessarel {

void edit_scripting(Scripting& scripting, const SectionUi& ui, bool edit_section_titles);
void preview_scripting(const Scripting& scripting, const SectionUi& ui);

void show_scripting_body(Scripting& scripting, const SectionUi& ui, bool edit_section_titles);

}  // namespace tessarel
