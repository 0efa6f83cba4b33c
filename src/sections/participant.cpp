/*
 * Draws a participant's entry body and tells which of its note lists an index entry names. A table
 * indexed by ParticipantPart value ties each part to a member list, an identifier, a label and a
 * hover text. part_of accepts only varieties of the TeamPart kind whose team part is Participant,
 * and looks the participant part up in that table. participant_list exposes this lookup for const
 * and mutable participants. participant_layout_key fingerprints the shown lists for the layout
 * memory, and show_participant_body draws the fixed text fields and then the indexed note lists.
 */
#include "sections/participant.h"

#include "sections/layout_memory.h"
#include "sections/index_walk.h"
#include "sections/note_list.h"
#include "sections/note_parts.h"
#include "ui/widgets.h"

#include <imgui.h>

#include <array>

namespace tessarel {

namespace {

// By `ParticipantPart` value.
constexpr std::array<NotePart<Participant>, PARTICIPANT_PART_COUNT> parts{{
    {&Participant::budget, "budget", show_partner_budget_label, add_note_text_b},
    {&Participant::contribution, "contribution", show_partner_contribution_label, add_note_text_b},
    {&Participant::cv, "cv", show_partner_cv_label, add_note_text_b},
    {&Participant::resources, "resources", show_partner_resources_label, add_note_text_b},
    {&Participant::team, "team", show_partner_team_label, add_note_text_b},
}};

const NotePart<Participant>* part_of(const SegmentVariety& variety) {
    // Other kinds, and team parts other than Participant, name no list of a participant, so they
    // give null before the table is consulted.
    if (variety.kind != VarietyKind::TeamPart || variety.team_part() != TeamPart::Participant) return nullptr;
    return note_part(parts, variety.participant_part);
}

}  // namespace

void show_partner_contribution_label() {
    info_label("Partner's proposed contribution to the project:",
               "Provide a short summary of the expected contribution from the participant and the tasks for the "
               "participant's team");
}

void show_partner_team_label() {
    info_label("Partner's team:",
               "Human resources – who, including PhD students, postdocs and students, will participate in the project? "
               "How many people for each category?");
}

void show_partner_cv_label() { label("The short CV of the Participant (Partner's team leader):"); }

void show_partner_resources_label() {
    info_label("Partner's existing resources:", "Other resources – equipment, facilities, software, etc.");
}

void show_partner_budget_label() {
    info_label("Partner's budget requirements and estimates:",
               "Some rough estimations of budget for the partner's team: stipends, equipment, computers, travel, "
               "materials, publications, organization of meetings and workshops, etc.");
}

// Null for any variety part_of rejects; otherwise a pointer into this participant, so it is valid
// only as long as the participant is.
const Notes* participant_list(const Participant& participant, const SegmentVariety& variety) {
    const NotePart<Participant>* part = part_of(variety);
    return part ? &(participant.*(part->list)) : nullptr;
}

Notes* participant_list(Participant& participant, const SegmentVariety& variety) {
    const NotePart<Participant>* part = part_of(variety);
    return part ? &(participant.*(part->list)) : nullptr;
}

// For each index entry that segment_shown accepts at this level and that names a list, mixes in
// the part value and then the list's size and texts, in index order. Swapping two parts' places
// changes the key even when the texts stay the same. Editing role, affiliation or the other single
// fields does not change it, since they are left out.
std::uint64_t participant_layout_key(const Participant& participant, std::uint64_t level) {
    LayoutKey key;
    for (const Segment& entry : participant.index_list) {
        if (!segment_shown(entry, level)) continue;
        if (const NotePart<Participant>* part = part_of(entry.variety)) {
            key.add(static_cast<std::uint64_t>(entry.variety.participant_part));
            key.add(participant.*(part->list));
        }
    }
    return key.value();
}

void show_participant_body(Participant& participant, const SectionUi& ui, std::uint64_t level) {
    text_field("role", participant.role, "Role, e.g. Principal Investigator or Project Leader");
    text_field("affiliation", participant.affiliation, "Affiliation");
    text_field("hyperlink", participant.hyperlink, "Web address");
    text_field("country", participant.country, "Country");
    text_field("expertise", participant.expertise, "Main expertise");
    // Only entries naming a participant list draw anything. Each one drawn gets a 10-point space,
    // its label, its list under the part's name and its "Add a note" button.
    walk_index(participant.index_list, level, VarietyKind::TeamPart, [&](const SegmentVariety& variety) {
        if (const NotePart<Participant>* part = part_of(variety)) edit_note_part(participant, *part, ui);
    });
}

}  // namespace tessarel
