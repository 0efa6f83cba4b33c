#pragma once
// Turns "B0003" projects into current ones: an identity. The stored records already have today's
// shape, so every record is moved whole, and every list keeps its storage, order and length.

#include <vector>

#include "legacy_formats/convert_b0002.h"
#include "legacy_formats/records_b0003.h"
#include "model/project.h"

namespace tessarel {

Project convert_project0003(ProjectVersion0003&& old);
std::vector<Project> convert_project0003_list(std::vector<ProjectVersion0003>&& old);

Budget convert_budget0003(Budget0003&& old);
Idea convert_idea0003(Idea0003&& old);
References convert_references0003(References0003&& old);
Outcomes convert_outcomes0003(Outcomes0003&& old);
Scope convert_scope0003(Scope0003&& old);
Team convert_team0003(Team0003&& old);
Participant convert_participant0003(Participant0003&& old);
std::vector<Participant> convert_participant0003_list(std::vector<Participant0003>&& old);

// Keeps tier and variety, part values included; entries that do not belong in their list pass too.
Segment convert_segment(Segment0003&& old);
std::vector<Segment> convert_segment_list(std::vector<Segment0003>&& old);
std::vector<Programme> convert_programme0003_list(std::vector<Programme0003>&& old);

}  // namespace tessarel
