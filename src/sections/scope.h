/*
 * Declares the scope section's editor, preview and body, each taking the level that decides which
 * entries of the scope's index list are shown.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <cstdint>

namespace tessarel {

void edit_scope(Scope& scope, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void preview_scope(const Scope& scope, const SectionUi& ui, std::uint64_t level);

void show_scope_body(Scope& scope, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);

}  // namespace tessarel
