#include "sections/timeline.h"

namespace tessarel {

// Drawn from the next step on.
void edit_timeline(Timeline&, SectionUi&, bool, std::uint64_t) {}
void preview_timeline(const Timeline&, const SectionUi&, std::uint64_t) {}

}  // namespace tessarel
