/*
 * Declares the working-name section's editor and preview entry points, plus the body, title field
 * and label they are built from.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <string>

namespace tessarel {

void edit_working_name(ProjectTitle& working_name, const SectionUi& ui);
void preview_working_name(const ProjectTitle& working_name, const SectionUi& ui);

void show_working_name_body(ProjectTitle& working_name, const SectionUi& ui);
void show_working_name_field(std::string& title);
void show_alternative_titles_label();

}  // namespace tessarel
