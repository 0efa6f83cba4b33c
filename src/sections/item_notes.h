#pragma once

#include "model/project.h"

#include <array>

// The note lists of an item, which lie in memory of their own, outside the
// item: whatever follows the item's place must follow them too.
namespace tessarel {

inline std::array<Notes*, 1> note_lists(Programme& programme) { return {&programme.annotation}; }

inline std::array<Notes*, 5> note_lists(Participant& participant) {
    return {&participant.contribution, &participant.team, &participant.cv, &participant.resources, &participant.budget};
}

inline std::array<Notes*, 1> note_lists(Reference& reference) { return {&reference.source_details}; }

}  // namespace tessarel
