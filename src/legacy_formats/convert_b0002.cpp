/*
 * Maps each B0002 record onto its current counterpart field by field, starting from
 * default_project() so that parts the old format lacks keep their fresh defaults.
 * convert_quil_version_b0002 drives this for the main project and every snapshot.
 * convert_project0002 walks the old sections, renaming them where the current model differs
 * (survey to literature, offer to methodology, contribution to scope, expected results to
 * outcomes). It hands partners, attachments, notes and references to the smaller converters.
 * Inputs are taken by rvalue and their texts and lists are moved out.
 */
#include "legacy_formats/convert_b0002.h"

#include <utility>

#include "model/defaults.h"

namespace tessarel {

// The project is converted before the snapshot list is touched. Snapshots are cleared first, so
// the caller's old list is replaced, not extended, and an empty list in the file leaves it empty.
void convert_quil_version_b0002(Project& project, std::vector<Project>& snapshots, QuilVersionB0002&& file) {
    project = convert_project0002(std::move(file.project));
    snapshots.clear();
    snapshots.reserve(file.snapshots.size());
    for (ProjectVersion0002& old : file.snapshots) {
        snapshots.push_back(convert_project0002(std::move(old)));
    }
}

Project convert_project0002(ProjectVersion0002&& old) {
    // Index list, level, budget, resources and the parts the old sections lack stay fresh.
    Project p = default_project();
    p.record = std::move(old.record);
    p.owner = std::move(old.owner);

    p.attachments = convert_attachments0002(std::move(old.attachments));

    // A reference, not a move, because start and duration are taken from the same old programme
    // further down, after the other sections.
    Programme0002& program = old.funding_program;
    p.funding.title = std::move(program.title);
    p.funding.visible = program.visible;
    // The old format held one programme, so the list is emptied and receives exactly one, whose
    // tick copies the section's tick.
    p.funding.programmes.clear();
    Programme programme;
    programme.title = std::move(program.name);
    programme.hyperlink = std::move(program.hyperlink);
    programme.deadline = std::move(program.deadline);
    programme.annotation = convert_note_list(std::move(program.annotation));
    programme.visible = program.visible;
    p.funding.programmes.push_back(std::move(programme));

    p.idea.title = std::move(old.idea.title);
    p.idea.main_idea = convert_note_list(std::move(old.idea.notes));
    p.idea.visible = old.idea.visible;
    p.idea.key_references.title = std::move(old.references.title);
    p.idea.key_references.references = convert_reference_list(std::move(old.references.references));
    p.idea.key_references.visible = old.references.visible;

    p.literature.title = std::move(old.survey.title);
    p.literature.notes = convert_note_list(std::move(old.survey.notes));
    p.literature.references = convert_reference_list(std::move(old.survey.references));
    p.literature.visible = old.survey.visible;

    p.methodology.title = std::move(old.offer.title);
    p.methodology.notes = convert_note_list(std::move(old.offer.notes));
    p.methodology.visible = old.offer.visible;

    p.outcomes.title = std::move(old.expected_results.title);
    p.outcomes.results = convert_note_list(std::move(old.expected_results.notes));
    p.outcomes.visible = old.expected_results.visible;

    p.prelim_results.title = std::move(old.prelim_results.title);
    p.prelim_results.notes = convert_note_list(std::move(old.prelim_results.notes));
    p.prelim_results.visible = old.prelim_results.visible;

    p.scope.title = std::move(old.contribution.title);
    p.scope.activities = convert_note_list(std::move(old.contribution.notes));
    p.scope.visible = old.contribution.visible;

    p.scripting.title = std::move(old.scripting.title);
    p.scripting.choice = old.scripting.choice;
    p.scripting.notes = convert_note_list(std::move(old.scripting.notes));
    p.scripting.visible = old.scripting.visible;

    p.team.title = std::move(old.team.title);
    p.team.industrial_partners = convert_note_list(std::move(old.team.industrial_partners));
    p.team.cooperation = convert_note_list(std::move(old.team.cooperation));
    p.team.participants = convert_partner0002_list(std::move(old.team.partners));
    p.team.visible = old.team.visible;

    // The old programme carried the project's schedule.
    p.timeline.start = std::move(program.start);
    p.timeline.duration = program.duration;

    // The old working name was a single text. It becomes the title, its notes list is emptied and
    // it is always shown, whatever default_project() set.
    p.working_name.title = std::move(old.working_name);
    p.working_name.notes.clear();
    p.working_name.visible = true;
    return p;
}

Participant convert_partner0002(Partner0002&& partner) {
    Participant p;
    // Partners carry no index list, so each participant gets the default one.
    p.index_list = default_participant_index_list();
    p.name = std::move(partner.name);
    p.role = std::move(partner.role);
    p.affiliation = std::move(partner.affiliation);
    p.hyperlink = std::move(partner.hyperlink);
    p.country = std::move(partner.country);
    p.expertise = std::move(partner.expertise);
    p.contribution = convert_note_list(std::move(partner.contribution));
    p.team = convert_note_list(std::move(partner.team));
    p.resources = convert_note_list(std::move(partner.resources));
    p.budget = convert_note_list(std::move(partner.budget));
    p.visible = partner.visible;
    return p;
}

// Keeps partner order and count; each partner is moved out of the input list.
std::vector<Participant> convert_partner0002_list(std::vector<Partner0002>&& partners) {
    std::vector<Participant> participants;
    participants.reserve(partners.size());
    for (Partner0002& partner : partners) {
        participants.push_back(convert_partner0002(std::move(partner)));
    }
    return participants;
}

// Starts from a default Attachments, so any field beyond title, the three note lists and the tick
// keeps its default.
Attachments convert_attachments0002(Attachments0002&& attachments) {
    Attachments a;
    a.title = std::move(attachments.title);
    a.notes_1 = convert_note_list(std::move(attachments.notes_1));
    a.notes_2 = convert_note_list(std::move(attachments.notes_2));
    a.notes_3 = convert_note_list(std::move(attachments.notes_3));
    a.visible = attachments.visible;
    return a;
}

// Compiles only while Note0002 and Note are one type, since std::vector has no conversion between
// vectors of different element types; the same holds for references below.
std::vector<Note> convert_note_list(std::vector<Note0002>&& notes) { return std::move(notes); }

std::vector<Reference> convert_reference_list(std::vector<Reference0002>&& references) { return std::move(references); }

}  // namespace tessarel
