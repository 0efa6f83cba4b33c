/*
 * Declares the idea section's editor and preview, plus its body and main-idea label for use
 * elsewhere; level is the project's resolution.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <cstdint>

namespace tessarel {

void edit_idea(Idea& idea, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void preview_idea(const Idea& idea, const SectionUi& ui, std::uint64_t level);

void show_idea_body(Idea& idea, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void show_main_idea_label();

}  // namespace tessarel
