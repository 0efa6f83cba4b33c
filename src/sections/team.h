#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <cstdint>

namespace tessarel {

void edit_team(Team& team, SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void preview_team(const Team& team, const SectionUi& ui, std::uint64_t level);

}  // namespace tessarel
