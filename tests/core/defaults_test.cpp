/*
 * Tests pin the project that default_project builds for a time zone: its empty header fields, the
 * ordered top-level index list with each section's tier, the section titles and hidden flags, and
 * the sub-part index lists from each section's default builder. shown_sections passes the index
 * list through segment_shown to check which sections each level exposes. Further tests check the
 * SegmentVariety accessors and that the timeline start date is read from the clock in the
 * requested zone. The last test checks that copying a Project yields independent nested vectors.
 */
#include "model/defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarel {
namespace {

using K = VarietyKind;

// Collects the kinds of the top-level segments that segment_shown accepts at the given level,
// keeping index-list order so the tests compare sequences, not sets.
std::vector<K> shown_sections(const Project& p, std::uint64_t level) {
    std::vector<K> out;
    for (const Segment& s : p.index_list) {
        if (segment_shown(s, level)) out.push_back(s.variety.kind);
    }
    return out;
}

// The owner must equal a default-constructed Owner and the resolution must be 1. The expected list
// fixes both the order of the fourteen sections and each section's tier, so moving a section or
// changing its tier in default_project breaks this test.
TEST(DefaultProject, HeaderAndSectionOrder) {
    const Project p = default_project(TimeZone::utc());
    EXPECT_TRUE(p.record.empty());
    EXPECT_EQ(p.owner, Owner{});
    EXPECT_EQ(p.resolution, 1u);
    const std::vector<Segment> expected = {
        {SegmentVariety::section(K::WorkingName), 1}, {SegmentVariety::section(K::Idea), 1},
        {SegmentVariety::section(K::Funding), 1},     {SegmentVariety::section(K::Scope), 2},
        {SegmentVariety::section(K::Timeline), 1},    {SegmentVariety::section(K::Scripting), 2},
        {SegmentVariety::section(K::Team), 2},        {SegmentVariety::section(K::PrelimResults), 4},
        {SegmentVariety::section(K::Methodology), 4}, {SegmentVariety::section(K::Outcomes), 4},
        {SegmentVariety::section(K::Literature), 4},  {SegmentVariety::section(K::Resources), 4},
        {SegmentVariety::section(K::Budget), 4},      {SegmentVariety::section(K::Attachments), 999},
    };
    EXPECT_EQ(p.index_list, expected);
}

// Together with the tiers above, these expectations show a section when its tier is at most the
// level: level 1 keeps the four tier-1 sections, level 2 adds the three tier-2 ones in their list
// positions, and level 0 keeps nothing.
TEST(DefaultProject, LevelsExposeTheDocumentedSections) {
    const Project p = default_project(TimeZone::utc());
    EXPECT_EQ(shown_sections(p, 1), (std::vector<K>{K::WorkingName, K::Idea, K::Funding, K::Timeline}));
    EXPECT_EQ(shown_sections(p, 2),
              (std::vector<K>{K::WorkingName, K::Idea, K::Funding, K::Scope, K::Timeline, K::Scripting, K::Team}));
    EXPECT_EQ(shown_sections(p, 4).size(), 13u);  // all but the attachments
    // Attachments has tier 999, so level 998 still hides it and 999 is the first level that shows
    // all 14 sections.
    EXPECT_EQ(shown_sections(p, 998).size(), 13u);
    EXPECT_EQ(shown_sections(p, 999).size(), 14u);
    EXPECT_TRUE(shown_sections(p, 0).empty());
}

TEST(DefaultProject, TitlesTicksAndLists) {
    const Project p = default_project(TimeZone::utc());
    EXPECT_EQ(p.working_name.title, "");
    EXPECT_EQ(p.idea.title, "Idea");
    EXPECT_EQ(p.idea.key_references.title, "Key References");
    // The key-references sub-part of the idea carries its own title and visible flag, and it
    // starts hidden like the sections.
    EXPECT_FALSE(p.idea.key_references.visible);
    EXPECT_EQ(p.funding.title, "Funding Options");
    EXPECT_EQ(p.scope.title, "Project Scope: Objectives and Planned Activities");
    EXPECT_EQ(p.timeline.title, "Timeline");
    EXPECT_EQ(p.scripting.title, "Who Will Write The Project Proposal");
    EXPECT_EQ(p.scripting.choice, ScriptingChoice::Myself);
    EXPECT_EQ(p.team.title, "Team");
    EXPECT_EQ(p.prelim_results.title, "Preliminary Results");
    EXPECT_EQ(p.methodology.title, "Research Methodology");
    EXPECT_EQ(p.outcomes.title, "Expected Results, Impact and Dissemination");
    EXPECT_EQ(p.literature.title, "Literature Survey");
    EXPECT_EQ(p.resources.title, "Resources");
    EXPECT_EQ(p.budget.title, "Budget Estimates");
    EXPECT_EQ(p.attachments.title, "Attachments");
    // The timeline starts with zero duration. One OR over every section's flag means a single
    // visible section fails the check.
    EXPECT_EQ(p.timeline.duration, 0.0f);
    EXPECT_FALSE(p.working_name.visible || p.idea.visible || p.funding.visible || p.scope.visible ||
                 p.timeline.visible || p.scripting.visible || p.team.visible || p.prelim_results.visible ||
                 p.methodology.visible || p.outcomes.visible || p.literature.visible || p.resources.visible ||
                 p.budget.visible || p.attachments.visible);
    EXPECT_TRUE(p.funding.programmes.empty());
    EXPECT_TRUE(p.team.participants.empty());
    // Every kind except WorkingName and Inert must have a nonempty default title; those two are
    // expected to give an empty one.
    for (K k : {K::Idea, K::Funding, K::Scope, K::Timeline, K::Scripting, K::Team, K::PrelimResults, K::Methodology,
                K::Outcomes, K::Literature, K::Resources, K::Budget, K::Attachments}) {
        EXPECT_FALSE(default_section_title(k).empty());
    }
    EXPECT_EQ(default_section_title(K::WorkingName), "");
    EXPECT_EQ(default_section_title(K::Inert), "");
}

// Each section's default builder sets the order and tiers of its sub-parts. The participant list
// is the per-participant template, with all five parts at tier 3.
TEST(DefaultProject, SectionIndexLists) {
    // Lets the expectations be written as tier-then-variety pairs, while Segment is built with the
    // variety first and the tier second.
    auto entries = [](std::initializer_list<std::pair<std::uint64_t, SegmentVariety>> list) {
        std::vector<Segment> out;
        for (auto& [tier, v] : list) out.push_back(Segment{v, tier});
        return out;
    };
    using V = SegmentVariety;
    EXPECT_EQ(default_idea().index_list, entries({{1, V::idea(IdeaPart::Introduction)},
                                                  {1, V::idea(IdeaPart::MainIdea)},
                                                  {3, V::idea(IdeaPart::Abstract)},
                                                  {3, V::idea(IdeaPart::ShortDescription)},
                                                  {1, V::idea(IdeaPart::KeyReferences)}}));
    EXPECT_EQ(default_scope().index_list, entries({{2, V::scope(ScopePart::PartnerTasks)},
                                                   {3, V::scope(ScopePart::Objectives)},
                                                   {3, V::scope(ScopePart::Activities)},
                                                   {3, V::scope(ScopePart::WorkPlan)},
                                                   {3, V::scope(ScopePart::Tasks)}}));
    // Like default_project, the timeline builder takes a zone.
    EXPECT_EQ(default_timeline(TimeZone::utc()).index_list,
              entries({{1, V::timeline(TimelinePart::Schedule)}, {4, V::timeline(TimelinePart::Milestones)}}));
    EXPECT_EQ(default_team().index_list, entries({{2, V::team(TeamPart::ProjectTeam)},
                                                  {2, V::team(TeamPart::ProjectLeader)},
                                                  {2, V::team(TeamPart::IndustrialPartners)},
                                                  {2, V::team(TeamPart::Cooperation)},
                                                  {3, V::team(TeamPart::Participants)}}));
    EXPECT_EQ(default_outcomes().index_list, entries({{1, V::outcomes(OutcomesPart::Results)},
                                                      {1, V::outcomes(OutcomesPart::Impact)},
                                                      {4, V::outcomes(OutcomesPart::Dissemination)}}));
    EXPECT_EQ(default_budget().index_list, entries({{4, V::budget(BudgetPart::Personnel)},
                                                    {4, V::budget(BudgetPart::Facilities)},
                                                    {4, V::budget(BudgetPart::Materials)},
                                                    {4, V::budget(BudgetPart::Workshops)},
                                                    {4, V::budget(BudgetPart::Overheads)},
                                                    {4, V::budget(BudgetPart::Miscellaneous)}}));
    EXPECT_EQ(default_participant_index_list(), entries({{3, V::participant(ParticipantPart::Contribution)},
                                                         {3, V::participant(ParticipantPart::Team)},
                                                         {3, V::participant(ParticipantPart::Cv)},
                                                         {3, V::participant(ParticipantPart::Resources)},
                                                         {3, V::participant(ParticipantPart::Budget)}}));
}

// A participant variety reports Participant as its team part and keeps the ParticipantPart it was
// built with. Among the varieties checked, only the section variety counts as a section. The test
// pins index() for the participant and inert varieties.
TEST(DefaultProject, VarietyPayloadsCarryTheirValues) {
    const SegmentVariety v = SegmentVariety::participant(ParticipantPart::Cv);
    EXPECT_EQ(v.index(), 19u);
    EXPECT_EQ(v.team_part(), TeamPart::Participant);
    EXPECT_EQ(v.participant_part_value(), ParticipantPart::Cv);
    EXPECT_FALSE(v.is_section());
    EXPECT_TRUE(SegmentVariety::section(K::WorkingName).is_section());
    EXPECT_FALSE(SegmentVariety::inert().is_section());
    EXPECT_EQ(SegmentVariety::inert().index(), 14u);
}

// Brackets today_ymd between two now_local readings, so the test holds without a fixed clock.
// Tokyo has no daylight saving, so the nine-hour offset check cannot depend on the date. The date
// fields must match local_fields of the same moment.
TEST(DefaultProject, TodayIsTheCurrentLocalDateAndTime) {
    const TimeZone tokyo = TimeZone::named("Asia/Tokyo").value();
    const LocalMoment before = now_local(tokyo);
    const Date today = today_ymd(tokyo);
    const LocalMoment after = now_local(tokyo);
    EXPECT_LE(before.instant, today.moment.instant);
    EXPECT_LE(today.moment.instant, after.instant);
    EXPECT_EQ(today.moment.offset, std::chrono::hours{9});
    const LocalDateTime local = local_fields(today.moment);
    EXPECT_EQ(today.year, local.year);
    EXPECT_EQ(today.month, local.month);
    EXPECT_EQ(today.day, local.day);

    // A fresh project starts today: its date read once, and checked against its own moment.
    const LocalMoment project_before = now_local(tokyo);
    // The project's start is bracketed the same way, which ties it to the current clock in the
    // zone passed to default_project.
    const Date start = default_project(tokyo).timeline.start;
    const LocalMoment project_after = now_local(tokyo);
    EXPECT_LE(project_before.instant, start.moment.instant);
    EXPECT_LE(start.moment.instant, project_after.instant);
    const LocalDateTime start_local = local_fields(start.moment);
    EXPECT_EQ(start.year, start_local.year);
    EXPECT_EQ(start.month, start_local.month);
    EXPECT_EQ(start.day, start_local.day);
}

// Copying must duplicate nested vectors. Editing b's first introduction note and adding a
// participant to b leaves a with note "x" and an empty participant list.
TEST(DefaultProject, CopiesAreIndependent) {
    Project a = default_project(TimeZone::utc());
    a.idea.introduction.push_back(Note{"x", "…", true});
    Project b = a;
    b.idea.introduction[0].note = "changed";
    b.team.participants.emplace_back();
    EXPECT_EQ(a.idea.introduction[0].note, "x");
    EXPECT_TRUE(a.team.participants.empty());
}

}  // namespace
}  // namespace tessarel
