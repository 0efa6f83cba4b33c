#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <cstdint>

// The body of one participant entry: five description fields, then the
// lists the participant's own index list shows at the level.
namespace tessarel {

void show_participant_body(Participant& participant, const SectionUi& ui, std::uint64_t level);

void show_partner_contribution_label();
void show_partner_team_label();
void show_partner_cv_label();
void show_partner_resources_label();
void show_partner_budget_label();

// The list of a participant that an entry of its index list names, or null
// for an entry that names none.
const Notes* participant_list(const Participant& participant, const SegmentVariety& variety);
Notes* participant_list(Participant& participant, const SegmentVariety& variety);

// What decides the height of the participant's open body at the level.
std::uint64_t participant_layout_key(const Participant& participant, std::uint64_t level);

}  // namespace tessarel
