#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <cstdint>

namespace tessarel {

void edit_funding(FundingOptions& funding, SectionUi& ui, bool edit_section_titles);
void preview_funding(const FundingOptions& funding, const SectionUi& ui);

}  // namespace tessarel
