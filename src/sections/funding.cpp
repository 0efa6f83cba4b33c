#include "sections/funding.h"

namespace tessarel {

// Drawn from the next step on.
void edit_funding(FundingOptions&, SectionUi&, bool) {}
void preview_funding(const FundingOptions&, const SectionUi&) {}

}  // namespace tessarel
