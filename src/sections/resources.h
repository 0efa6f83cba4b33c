/*
 * Declares the resources section's editor and preview, its body, and the two labels the body draws
 * above the existing and additional note lists.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

namespace tessarel {

void edit_resources(Resources& resources, const SectionUi& ui, bool edit_section_titles);
void preview_resources(const Resources& resources, const SectionUi& ui);

void show_resources_body(Resources& resources, const SectionUi& ui, bool edit_section_titles);
void show_existing_resources_label();
void show_additional_resources_label();

}  // namespace tessarel
