#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <cstdint>

namespace tessarel {

void edit_timeline(Timeline& timeline, SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void preview_timeline(const Timeline& timeline, const SectionUi& ui, std::uint64_t level);

}  // namespace tessarel
