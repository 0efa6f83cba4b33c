/*
 * Builds a project in which every saved field holds a value that no other field holds, so a save
 * or open test can tell when a value lands in the wrong place. sample_notes, sample_reference and
 * sample_participant derive every text from a tag, and sample_project calls them with a different
 * tag for each list. sample_project also changes things the file is not meant to keep, such as
 * index lists, hints and date moments, so tests can show they never reach the bytes. The zone is
 * passed through to every date, so the whole project shares one.
 */
#pragma once
// A project with something distinct in every saved field, for save and open tests.

#include <string>

#include "model/defaults.h"
#include "model/project.h"
#include "store/open.h"

namespace tessarel::testing {

// Two ticked notes around one unticked one, all texts prefixed by `tag`.
inline Notes sample_notes(const std::string& tag) {
    // The unticked middle note lets save tests check that only ticked notes are written. The check
    // mark and the ellipsis make some texts multi-byte in UTF-8.
    return {Note{tag + " one", "hint", true}, Note{tag + " hidden", "", false}, Note{tag + " two ✓", "…", true}};
}

inline Date sample_date(std::int32_t y, std::uint32_t m, std::uint32_t d, const TimeZone& zone) {
    // Only year, month and day are replaced, so the moment keeps whatever today_ymd gave it; the
    // save tests expect that moment never to reach the file.
    Date date = today_ymd(zone);  // the moment is deliberately not 00:01:01
    date.year = y;
    date.month = m;
    date.day = d;
    return date;
}

inline Reference sample_reference(const std::string& tag, bool visible) {
    // The title, link and source notes all carry the tag, so no two references share a value.
    return Reference{tag + " title", "https://example.org/" + tag, sample_notes(tag + " source"), visible};
}

inline Participant sample_participant(const std::string& tag, bool visible) {
    Participant p;
    // Set only to differ from the default; the save tests show that file order ignores index
    // lists.
    p.index_list = {Segment{SegmentVariety::participant(ParticipantPart::Budget), 1}};
    p.name = tag + " name";
    p.role = tag + " role";
    p.affiliation = tag + " affiliation";
    p.hyperlink = tag + " link";
    p.country = tag + " country";
    p.expertise = tag + " expertise";
    p.contribution = sample_notes(tag + " contribution");
    p.team = sample_notes(tag + " team");
    p.cv = sample_notes(tag + " cv");
    p.resources = sample_notes(tag + " resources");
    p.budget = sample_notes(tag + " budget");
    p.visible = visible;
    return p;
}

inline Project sample_project(const TimeZone& zone) {
    Project p = default_project(zone);
    p.record = "v093015 2026-12-14";
    p.owner = {"owner one", "owner two"};
    p.resolution = 3;
    std::swap(p.index_list[0], p.index_list[3]);  // index lists are not saved
    p.index_list[1].tier = 4;
    p.idea.index_list.pop_back();

    p.working_name = {"Working Name", sample_notes("alt"), true};
    p.idea.title = "My Idea";
    p.idea.visible = true;
    p.idea.introduction = sample_notes("intro");
    p.idea.main_idea = sample_notes("main");
    p.idea.abstract = sample_notes("abstract");
    p.idea.short_description = sample_notes("short");
    // One ticked and one unticked reference, so the tick of the item chunks is tested both ways.
    p.idea.key_references = {"Refs", {sample_reference("k0", true), sample_reference("k1", false)}, true};
    p.funding.title = "Money";
    p.funding.visible = true;
    // P1 has an empty link and no notes, so its field chunks hold empty bodies except for its
    // date.
    p.funding.programmes = {
        Programme{"P0", "https://p0", sample_date(2024, 1, 31, zone), sample_notes("p0"), true},
        Programme{"P1", "", sample_date(2030, 2, 28, zone), {}, false},
    };
    p.scope.title = "Scope!";
    p.scope.partner_tasks = sample_notes("partner");
    p.scope.objectives = sample_notes("objectives");
    p.scope.activities = sample_notes("activities");
    p.scope.work_plan = sample_notes("plan");
    p.scope.tasks = sample_notes("tasks");
    p.timeline.start = sample_date(2025, 3, 9, zone);
    // 2.5 is exact in a float, so the saved number can be compared with ==.
    p.timeline.duration = 2.5f;
    p.timeline.milestones = sample_notes("milestone");
    p.timeline.visible = true;
    p.scripting.choice = ScriptingChoice::AnotherPerson;
    p.scripting.notes = sample_notes("scripting");
    p.scripting.visible = true;
    p.team.title = "The Team";
    p.team.visible = true;
    p.team.project_team = sample_notes("pt");
    p.team.project_leader = sample_notes("pl");
    p.team.industrial_partners = sample_notes("ip");
    p.team.cooperation = sample_notes("coop");
    // The second participant is unticked, and the save table expects its item chunk and all ten
    // field chunks to carry that tick.
    p.team.participants = {sample_participant("a", true), sample_participant("b", false)};
    p.prelim_results = {"Prelim", sample_notes("prelim"), true};
    p.methodology = {"", sample_notes("method"), true};  // an emptied title stays empty
    p.outcomes.results = sample_notes("results");
    p.outcomes.impact = sample_notes("impact");
    p.outcomes.dissemination = sample_notes("dissemination");
    p.outcomes.visible = true;
    p.literature = {"Lit", sample_notes("lit"), {sample_reference("l0", false), sample_reference("l1", true)}, true};
    p.resources = {"Res", sample_notes("existing"), sample_notes("additional"), true};
    p.budget.personnel = sample_notes("personnel");
    p.budget.facilities = sample_notes("facilities");
    p.budget.materials = sample_notes("materials");
    p.budget.workshops = sample_notes("workshops");
    p.budget.overheads = sample_notes("overheads");
    p.budget.miscellaneous = sample_notes("misc");
    p.budget.visible = true;
    // The attachments section is unticked, and the save table shows its parts saved unticked too.
    p.attachments = {"Att", sample_notes("n1"), sample_notes("n2"), sample_notes("n3"), false};
    return p;
}

}  // namespace tessarel::testing
