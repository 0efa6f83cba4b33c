/*
 * Builds sample data for the two older layouts, B0002 and B0003, giving each text field the
 * caller's tag plus a suffix of its own, so a value that a reader drops or puts in the wrong slot
 * shows up in a comparison. legacy_notes and legacy_references are the leaves that every larger
 * builder reuses. legacy_partner and legacy_project0002 fill a B0002 project from nothing, while
 * legacy_project0003 starts from default_project and changes what a fresh project would otherwise
 * share. Every date goes through legacy_date, which needs the TimeZone the project is built for.
 */
#pragma once
// Legacy records with something distinct in every field, for reader and conversion tests.

#include <string>

#include "legacy_formats/records_b0002.h"
#include "legacy_formats/records_b0003.h"
#include "model/clock.h"
#include "model/defaults.h"

namespace tessarel::testing {

// Ticked, unticked, ticked; all texts start with `tag`.
inline std::vector<Note> legacy_notes(const std::string& tag) {
    // The hint is empty in all three and the middle note is unticked, so every list holds both
    // tick states; the last text adds a non-ASCII character, so multi-byte text is written and
    // read too.
    return {Note{tag + " one", "", true}, Note{tag + " off", "", false}, Note{tag + " two ✓", "", true}};
}

// The first reference fills every field, including three source notes and a link derived from the
// tag; the second has an empty link, no source notes and is unticked, so both the full and the
// empty case of each field get written.
inline std::vector<Reference> legacy_references(const std::string& tag) {
    return {Reference{tag + " r0", "https://example.org/" + tag, legacy_notes(tag + " src0"), true},
            Reference{tag + " r1", "", {}, false}};
}

// A date whose moment is a given local wall time in `zone` (not 00:01:01, to show it is kept).
inline Date legacy_date(std::int32_t y, std::uint32_t m, std::uint32_t d, const TimeZone& zone,
                        std::uint32_t hour = 13) {
    Date date;
    date.year = y;
    date.month = m;
    date.day = d;
    // The 14 and 15 are a fixed minute and second, so the default call asks for 13:14:15 local
    // time, and the call with hour 9 in legacy_project0002 asks for 09:14:15.
    const LocalMoments found = local_moments(zone, y, m, d, hour, 14, 15);
    // Any count other than None takes `first`; when nothing matches, the moment becomes the zone's
    // reading of a default Instant while year, month and day keep the values given, so the fields
    // and the moment can then disagree.
    date.moment = found.count != LocalMoments::Count::None ? found.first : to_local(zone, Instant{});
    return date;
}

// Every string gets a different suffix and each of the four note lists has its own tag, so
// swapping any two partner fields shows in a comparison.
inline Partner0002 legacy_partner(const std::string& tag, bool visible) {
    Partner0002 p;
    p.name = tag + " name";
    p.role = tag + " role";
    p.affiliation = tag + " affiliation";
    p.hyperlink = tag + " link";
    p.country = tag + " country";
    p.expertise = tag + " expertise";
    p.contribution = legacy_notes(tag + " contribution");
    p.team = legacy_notes(tag + " team");
    p.resources = legacy_notes(tag + " resources");
    p.budget = legacy_notes(tag + " budget");
    p.visible = visible;
    return p;
}

inline ProjectVersion0002 legacy_project0002(const std::string& tag, const TimeZone& zone) {
    ProjectVersion0002 p;
    p.record = tag + " record";
    p.owner = {tag + " owner 1", tag + " owner 2"};
    p.working_name = tag + " working name";
    // The deadline and the start differ in date and hour (13 and 9), and 2.5 is exact in a float,
    // so a round trip can be checked with plain equality.
    p.funding_program = {tag + " funding",
                         tag + " programme",
                         "https://programme.example/" + tag,
                         legacy_date(2024, 11, 30, zone),
                         legacy_date(2025, 2, 1, zone, 9),
                         2.5f,
                         legacy_notes(tag + " annotation"),
                         true};
    // Visible flags alternate from section to section, so a tick read from the neighbouring
    // section shows.
    p.idea = {tag + " idea", legacy_notes(tag + " idea"), true};
    p.references = {tag + " refs", legacy_references(tag + " key"), false};
    p.prelim_results = {tag + " prelim", legacy_notes(tag + " prelim"), true};
    p.contribution = {tag + " contribution", legacy_notes(tag + " contribution"), false};
    p.offer = {tag + " offer", legacy_notes(tag + " offer"), true};
    // One visible and one hidden partner cover both values of the partner tick.
    p.team = {tag + " team",
              {legacy_partner(tag + " p0", true), legacy_partner(tag + " p1", false)},
              legacy_notes(tag + " industrial"),
              legacy_notes(tag + " cooperation"),
              true};
    // AnotherPerson here and Jointly in the B0003 sample, so the two layouts carry different enum
    // values.
    p.scripting = {tag + " scripting", ScriptingChoice::AnotherPerson, legacy_notes(tag + " scripting"), false};
    p.survey = {tag + " survey", legacy_notes(tag + " survey"), legacy_references(tag + " lit"), true};
    p.expected_results = {tag + " expected", legacy_notes(tag + " expected"), false};
    p.attachments = {tag + " attachments", legacy_notes(tag + " a1"), legacy_notes(tag + " a2"),
                     legacy_notes(tag + " a3"), true};
    return p;
}

// A B0003 project that differs from a fresh one in level, order, tiers and every list (each list
// with notes of its own, so a list read into another's place shows), and holds index entries that
// name nothing (`Inert`) or belong to another list. Its second participant is left empty.
inline Project legacy_project0003(const std::string& tag, const TimeZone& zone) {
    // Starting from the default keeps every field not set below at its fresh value, such as the
    // outcomes and timeline titles, so only the listed changes set this project apart from
    // default_project.
    Project p = default_project(zone);
    p.record = tag + " record";
    p.owner = {tag + " owner 1", tag + " owner 2"};
    p.resolution = 3;
    // The swap and the tier change require the default top-level index list to hold at least five
    // entries.
    std::swap(p.index_list[0], p.index_list[2]);
    p.index_list[4].tier = 3;
    // Appended: an Inert entry with tier 1, then an idea part that belongs in the idea list rather
    // than the top-level one.
    p.index_list.push_back(Segment{SegmentVariety::inert(), 1});
    p.index_list.push_back(Segment{SegmentVariety::idea(IdeaPart::Abstract), 0});

    p.attachments = {tag + " attachments", legacy_notes(tag + " a1"), legacy_notes(tag + " a2"),
                     legacy_notes(tag + " a3"), true};
    p.budget.title = tag + " budget";
    // A budget part with tier 2, followed by an idea part, so the budget list also holds an entry
    // of another list.
    p.budget.index_list = {Segment{SegmentVariety::budget(BudgetPart::Workshops), 2},
                           Segment{SegmentVariety::idea(IdeaPart::MainIdea), 1}};
    p.budget.personnel = legacy_notes(tag + " personnel");
    p.budget.facilities = legacy_notes(tag + " facilities");
    p.budget.materials = legacy_notes(tag + " materials");
    p.budget.workshops = legacy_notes(tag + " workshops");
    p.budget.overheads = legacy_notes(tag + " overheads");
    p.budget.miscellaneous = legacy_notes(tag + " misc");
    p.budget.visible = true;
    p.funding = {tag + " funding",
                 {Programme{tag + " g0", "https://g0", legacy_date(2024, 2, 30, zone), legacy_notes(tag + " g0"), true},
                  Programme{tag + " g1", "", legacy_date(2031, 7, 4, zone), {}, false}},
                 true};
    p.idea.title = tag + " idea";
    p.idea.index_list = {Segment{SegmentVariety::idea(IdeaPart::KeyReferences), 1},
                         Segment{SegmentVariety::idea(IdeaPart::Introduction), 4}};
    p.idea.introduction = legacy_notes(tag + " intro");
    p.idea.main_idea = legacy_notes(tag + " main idea");
    p.idea.abstract = legacy_notes(tag + " abstract");
    p.idea.short_description = legacy_notes(tag + " short");
    p.idea.key_references = {tag + " key", legacy_references(tag + " key"), true};
    p.literature = {tag + " literature", legacy_notes(tag + " lit"), legacy_references(tag + " lit"), false};
    p.methodology = {tag + " method", legacy_notes(tag + " method"), true};
    p.outcomes.index_list = {Segment{SegmentVariety::outcomes(OutcomesPart::Dissemination), 0}};
    p.outcomes.results = legacy_notes(tag + " results");
    p.outcomes.impact = legacy_notes(tag + " impact");
    p.outcomes.dissemination = legacy_notes(tag + " dissemination");
    p.prelim_results = {tag + " prelim", legacy_notes(tag + " prelim"), true};
    p.resources = {tag + " resources", legacy_notes(tag + " existing"), legacy_notes(tag + " additional"), true};
    // Tier 999 lies far above the other tiers, and the second entry is a timeline part inside the
    // scope list.
    p.scope.index_list = {Segment{SegmentVariety::scope(ScopePart::WorkPlan), 999},
                          Segment{SegmentVariety::timeline(TimelinePart::Schedule), 1}};
    p.scope.partner_tasks = legacy_notes(tag + " partner tasks");
    p.scope.objectives = legacy_notes(tag + " objectives");
    p.scope.activities = legacy_notes(tag + " activities");
    p.scope.work_plan = legacy_notes(tag + " work plan");
    p.scope.tasks = legacy_notes(tag + " tasks");
    p.scripting = {tag + " scripting", ScriptingChoice::Jointly, legacy_notes(tag + " scripting"), true};
    // The last entry is a participant part placed in the team's own list.
    p.team.index_list = {Segment{SegmentVariety::team(TeamPart::Participants), 1},
                         Segment{SegmentVariety::team(TeamPart::Cooperation), 2},
                         Segment{SegmentVariety::participant(ParticipantPart::Cv), 1}};
    p.team.project_team = legacy_notes(tag + " project team");
    p.team.project_leader = legacy_notes(tag + " project leader");
    p.team.industrial_partners = legacy_notes(tag + " industrial partners");
    p.team.cooperation = legacy_notes(tag + " cooperation");
    Participant member;
    member.index_list = {Segment{SegmentVariety::participant(ParticipantPart::Cv), 1},
                         Segment{SegmentVariety::participant(ParticipantPart::Budget), 4}};
    member.name = tag + " member";
    member.role = tag + " role";
    member.expertise = tag + " expertise";
    member.affiliation = tag + " affiliation";
    member.hyperlink = tag + " link";
    member.country = tag + " country";
    member.contribution = legacy_notes(tag + " contribution");
    member.team = legacy_notes(tag + " team");
    member.cv = legacy_notes(tag + " cv");
    member.resources = legacy_notes(tag + " resources");
    member.budget = legacy_notes(tag + " member budget");
    member.visible = true;
    // The default-constructed second participant supplies empty strings and empty lists
    // throughout.
    p.team.participants = {member, Participant{}};
    p.timeline.index_list = {Segment{SegmentVariety::timeline(TimelinePart::Milestones), 1}};
    p.timeline.start = legacy_date(2026, 10, 1, zone);
    // 3.25 is exact in a float, so equality holds after a round trip.
    p.timeline.duration = 3.25f;
    p.timeline.milestones = legacy_notes(tag + " milestone");
    p.working_name = {tag + " name", legacy_notes(tag + " alt"), false};
    return p;
}

}  // namespace tessarel::testing
