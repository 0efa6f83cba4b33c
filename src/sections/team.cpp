#include "sections/team.h"

namespace tessarel {

// Drawn from the next step on.
void edit_team(Team&, SectionUi&, bool, std::uint64_t) {}
void preview_team(const Team&, const SectionUi&, std::uint64_t) {}

}  // namespace tessarel
