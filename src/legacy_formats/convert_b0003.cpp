/*
 * Converts B0003 records to current ones by returning each input moved as it is, because each
 * B0003 type used here is accepted as the current type. Projects, sections, participants, segments
 * and programme lists pass through with their contents unchanged.
 */
#include "legacy_formats/convert_b0003.h"

#include <utility>

namespace tessarel {

// The stored records are today's records, so each conversion is a move that keeps all storage.

Project convert_project0003(ProjectVersion0003&& old) { return std::move(old); }

// Used for the snapshot list of a B0003 file. The vector itself is moved, so no element is
// visited.
std::vector<Project> convert_project0003_list(std::vector<ProjectVersion0003>&& old) { return std::move(old); }

Budget convert_budget0003(Budget0003&& old) { return std::move(old); }
Idea convert_idea0003(Idea0003&& old) { return std::move(old); }
References convert_references0003(References0003&& old) { return std::move(old); }
Outcomes convert_outcomes0003(Outcomes0003&& old) { return std::move(old); }
Scope convert_scope0003(Scope0003&& old) { return std::move(old); }
Team convert_team0003(Team0003&& old) { return std::move(old); }
Participant convert_participant0003(Participant0003&& old) { return std::move(old); }

std::vector<Participant> convert_participant0003_list(std::vector<Participant0003>&& old) { return std::move(old); }

Segment convert_segment(Segment0003&& old) { return old; }

std::vector<Segment> convert_segment_list(std::vector<Segment0003>&& old) { return std::move(old); }

std::vector<Programme> convert_programme0003_list(std::vector<Programme0003>&& old) { return std::move(old); }

}  // namespace tessarel
