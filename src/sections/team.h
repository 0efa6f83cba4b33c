#pragma once

#include "model/project.h"
#include "sections/list_requests.h"
#include "sections/section_ui.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessarel {

void edit_team(Team& team, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void preview_team(const Team& team, const SectionUi& ui, std::uint64_t level);

void show_team_body(Team& team, const SectionUi& ui, bool edit_section_titles, std::uint64_t level);
void show_project_team_label();
void show_project_leader_label();
void show_industrial_partners_label();
void show_cooperation_label();
// With the "+" that appends a fresh participant.
void show_participants_label(std::vector<Participant>& participants);

// The header row of a participant entry after its expand arrow: tick, name,
// and from position 1 on the up and delete buttons.
void show_participant_row(std::string& name, bool& visible, std::size_t i, ListRequests& requests);

// What "Add a member" appends.
Participant new_participant();

}  // namespace tessarel
