#pragma once
// Saving: a project turned into the `Store` of a current project file.

#include <array>

#include "model/project.h"
#include "model/store.h"

namespace tessarel {

// The fixed order of the sections in a file: a section's position is its chunk's address
// and the parent index of its parts. The project's own index list is not consulted.
inline constexpr std::array<VarietyKind, 14> SECTION_SAVE_ORDER = {
    VarietyKind::WorkingName, VarietyKind::Idea,        VarietyKind::Funding,    VarietyKind::Scope,
    VarietyKind::Timeline,    VarietyKind::Scripting,   VarietyKind::Team,       VarietyKind::PrelimResults,
    VarietyKind::Methodology, VarietyKind::Outcomes,    VarietyKind::Literature, VarietyKind::Resources,
    VarietyKind::Budget,      VarietyKind::Attachments,
};

// Copies of the ticked notes, in their order.
std::vector<Note> visible_notes(const std::vector<Note>& notes);

// Consumes the project; keeps titles, ticks, ticked notes, items, dates as year-month-day,
// duration, choice, owner, record and resolution.
Store project_to_store(Project project);

}  // namespace tessarel
