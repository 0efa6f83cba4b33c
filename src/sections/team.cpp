/*
 * Draws the team section, whose four note lists and list of participants come in the order, and at
 * the level, that the team's index list sets. A table keyed by TeamPart value handles the note
 * lists; its Participants row is empty, because participants are drawn separately as an item list
 * of collapsible entries. In the editor, each entry's body height is remembered under
 * participant_layout_key. In the preview, each participant goes through remembered_block with
 * participant_preview_key, using a slot found by the participant's position.
 */
#include "sections/team.h"

#include "model/defaults.h"
#include "sections/layout_memory.h"
#include "sections/header_rows.h"
#include "sections/index_walk.h"
#include "sections/item_list.h"
#include "sections/note_list.h"
#include "sections/note_parts.h"
#include "sections/participant.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <imgui.h>

#include <array>

namespace tessarel {

namespace {

// By `TeamPart` value. The participants are the one part that is no note
// list; `Participant` (5) names nothing in the team's own list.
constexpr std::array<NotePart<Team>, 5> parts{{
    {&Team::industrial_partners, "industrial_partners", show_industrial_partners_label, add_note_text_b},
    {nullptr, nullptr, nullptr, nullptr},  // `Participants`
    {&Team::project_leader, "project_leader", show_project_leader_label, add_note_text_b},
    {&Team::cooperation, "cooperation", show_cooperation_label, add_note_text_b},
    {&Team::project_team, "project_team", show_project_team_label, add_note_text_b},
}};

// The participants part is recognised by its value before the table is consulted, because its
// table row holds only nulls.
bool is_participants(const SegmentVariety& variety) { return variety.team_part() == TeamPart::Participants; }

// Adapts a participant to the row signature the item list expects, passing its name and tick by
// reference so that edits land in the participant.
void show_participant_entry_row(Participant& participant, std::size_t i, ListRequests& requests) {
    show_participant_row(participant.name, participant.visible, i, requests);
}

// What the participant's preview shows, for its remembered height.
std::uint64_t participant_preview_key(const Participant& participant, std::uint64_t level) {
    // Every text the preview may draw goes in, empty or not. For example, filling an empty role
    // adds a line to the preview and changes the key, so the old height is not reused.
    LayoutKey key;
    for (const std::string* text : {&participant.name, &participant.role, &participant.affiliation,
                                    &participant.hyperlink, &participant.country, &participant.expertise})
        key.add(*text);
    // Only lists the index list shows at this level count, matching what walk_index draws in
    // preview_participant.
    for (const Segment& entry : participant.index_list) {
        if (!segment_shown(entry, level)) continue;
        const Notes* notes = participant_list(participant, entry.variety);
        if (!notes) continue;
        // Each list's size goes in before its ticked texts. The sizes separate the lists, so
        // moving notes from one list to the next changes the values added.
        key.add(static_cast<std::uint64_t>(notes->size()));
        for (const Note& note : *notes)
            if (note.visible) key.add(note.note);
    }
    return key.value();
}

// Draws the grey name, then each non-empty text line with the link between affiliation and
// country, then the shown lists in index order. Empty fields leave no blank line.
void preview_participant(const Participant& participant, const SectionUi& ui, std::uint64_t level) {
    space(10.0f);
    preview_item_title(participant.name);
    auto line = [](const std::string& text) {
        if (!text.empty()) label(text, true);
    };
    line(participant.role);
    line(participant.affiliation);
    if (!participant.hyperlink.empty()) hyperlink(participant.hyperlink, participant.hyperlink, ui.services);
    line(participant.country);
    line(participant.expertise);
    walk_index(participant.index_list, level, VarietyKind::TeamPart, [&](const SegmentVariety& variety) {
        if (const Notes* notes = participant_list(participant, variety)) preview_notes(*notes, ui);
    });
}

}  // namespace

void show_project_team_label() { label("Suggestion of the project team and possible partners:"); }

void show_project_leader_label() { label("Suggestion of the project leader:"); }

void show_industrial_partners_label() {
    info_label("Possible industrial partners:", "Possible industrial partners (if necessary)");
}

void show_cooperation_label() {
    info_label(
        "Suggestion for cooperation with non-participants:",
        "Suggestion for cooperation with non-participants of the project who can support and cooperate but won’t "
        "participate in the project");
}

// Every appended participant starts from the default index list, which decides which of its lists
// its body and preview show.
Participant new_participant() {
    Participant participant;
    participant.index_list = default_participant_index_list();
    return participant;
}

void show_participants_label(std::vector<Participant>& participants) {
    info_label(
        "Full information about participants, institutions and their teams:",
        "Suggest a list of project participants\nand mention the contribution expected from each participant.\n\nAdd "
        "participants by clicking on '+' ('Add a member') in the header.");
    ImGui::SameLine();
    // The new participant goes to the end of the vector, and the item list drawn after this label
    // shows it in the same frame.
    if (add_item_button("Add a member")) participants.push_back(new_participant());
}

void show_participant_row(std::string& name, bool& visible, std::size_t i, ListRequests& requests) {
    tick_box(visible);
    hover_text(
        "Any participant can be optionally shown/hidden in the document by adding/removing a tick mark in this field");
    ImGui::SameLine();
    // The name is also the entry's grey title in the preview.
    text_field("name", name, "The name of the leader of partner team");
    // The first participant can be neither moved nor removed.
    if (i == 0) return;
    ImGui::SameLine();
    up_button(i, requests);
    ImGui::SameLine();
    delete_button(i, requests, "Click to remove this participant entirely. \nALERT: You cannot undo this action!");
}

void show_team_body(Team& team, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    if (edit_section_titles) show_rename_row(team.title);
    // The same level filters the team's index list and is passed down to each participant's body
    // and layout key, so participant lists follow the team's level.
    walk_index(team.index_list, level, VarietyKind::TeamPart, [&](const SegmentVariety& variety) {
        if (is_participants(variety)) {
            space(10.0f);
            show_participants_label(team.participants);
            // Each entry's remembered body height depends on participant_layout_key at this level,
            // so changing the level changes the key.
            edit_item_list(
                team.participants, "my_collapsing_header", show_participant_entry_row,
                [&](Participant& participant) { show_participant_body(participant, ui, level); },
                [&](const Participant& participant) { return participant_layout_key(participant, level); }, ui.layouts);
        } else if (const NotePart<Team>* part = note_part(parts, variety.part)) {
            edit_note_part(team, *part, ui);
        }
    });
}

void edit_team(Team& team, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    const std::string title = display_title(team.title, DEFAULT_TEAM_TITLE);
    section_block(
        "collapsing_header_team", true, [&] { show_team_header(title, team.visible); },
        [&] { show_team_body(team, ui, edit_section_titles, level); });
}

void preview_team(const Team& team, const SectionUi& ui, std::uint64_t level) {
    if (!team.visible) return;
    preview_heading(display_title(team.title, DEFAULT_TEAM_TITLE));
    walk_index(team.index_list, level, VarietyKind::TeamPart, [&](const SegmentVariety& variety) {
        if (is_participants(variety)) {
            const std::vector<Participant>& participants = team.participants;
            // One remembered slot per participant is looked up under the "participants" id in the
            // current scope. The result may be null, and then no block gets a slot.
            RememberedBlock* remembered =
                remembered_list(ui.layouts, ImGui::GetID("participants"), participants.size());
            preview_items(participants, [&](const Participant& participant) {
                // Its position, as the editor's entries are remembered.
                const auto i = static_cast<std::size_t>(&participant - participants.data());
                // The pointer difference is valid because preview_items passes references to
                // elements of this same vector. The slot at that position is offered together with
                // the participant's preview key.
                remembered_block(remembered ? remembered + i : nullptr, participant_preview_key(participant, level),
                                 [&] { preview_participant(participant, ui, level); });
            });
        } else if (const NotePart<Team>* part = note_part(parts, variety.part)) {
            // The table row's member pointer picks which of the team's note lists the preview
            // reads.
            preview_notes(team.*(part->list), ui);
        }
    });
}

}  // namespace tessarel
