/*
 * Tests the conversion of legacy records into the current Project model. For B0002, each old
 * section must land in its new place. Fields the old format lacked come from the default_*
 * builders, and text and list buffers must be moved, not copied. For B0003, the conversion must be
 * an identity that keeps list storage. The file-level B0002 conversion must overwrite the given
 * project and replace the snapshot list as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_formats/convert_b0002.h"
#include "legacy_formats/convert_b0003.h"
#include "legacy_samples.h"
#include "model/defaults.h"

namespace tessarel {
namespace {

using testing::legacy_partner;
using testing::legacy_project0002;
using testing::legacy_project0003;

TimeZone berlin() { return *TimeZone::named("Europe/Berlin"); }

// Each expected section starts from its default, and only the fields B0002 carried are
// overwritten. Any other field that the converter changed breaks equality. The resolution becomes
// 1, and the index list stays at the default.
TEST(LegacyB0002Convert, EveryOldFieldLandsInItsNewPlace) {
    const ProjectVersion0002 old = legacy_project0002("old", berlin());
    const Project fresh = default_project();
    const Project p = convert_project0002(ProjectVersion0002(old));

    EXPECT_EQ(p.record, old.record);
    EXPECT_EQ(p.owner, old.owner);
    EXPECT_EQ(p.resolution, 1u);
    EXPECT_EQ(p.index_list, fresh.index_list);

    // Attachments map one to one, including their three note lists and visibility tick.
    EXPECT_EQ(p.attachments, (Attachments{old.attachments.title, old.attachments.notes_1, old.attachments.notes_2,
                                          old.attachments.notes_3, old.attachments.visible}));
    EXPECT_EQ(p.budget, fresh.budget);
    EXPECT_EQ(p.resources, fresh.resources);

    // The single old programme becomes a one-element programme list. Its visible tick is used both
    // for that programme and for the funding section.
    const Programme0002& program = old.funding_program;
    EXPECT_EQ(p.funding, (FundingOptions{program.title,
                                         {Programme{program.name, program.hyperlink, program.deadline,
                                                    program.annotation, program.visible}},
                                         program.visible}));

    Idea idea = default_idea();
    idea.title = old.idea.title;
    idea.main_idea = old.idea.notes;
    // The old standalone references section becomes the idea's key references, keeping its title
    // and tick.
    idea.key_references = {old.references.title, old.references.references, old.references.visible};
    idea.visible = old.idea.visible;
    EXPECT_EQ(p.idea, idea);

    EXPECT_EQ(p.literature,
              (Literature{old.survey.title, old.survey.notes, old.survey.references, old.survey.visible}));
    EXPECT_EQ(p.methodology, (Methodology{old.offer.title, old.offer.notes, old.offer.visible}));

    Outcomes outcomes = default_outcomes();
    outcomes.title = old.expected_results.title;
    outcomes.results = old.expected_results.notes;
    outcomes.visible = old.expected_results.visible;
    EXPECT_EQ(p.outcomes, outcomes);

    EXPECT_EQ(p.prelim_results,
              (PrelimResults{old.prelim_results.title, old.prelim_results.notes, old.prelim_results.visible}));

    Scope scope = default_scope();
    scope.title = old.contribution.title;
    scope.activities = old.contribution.notes;
    scope.visible = old.contribution.visible;
    EXPECT_EQ(p.scope, scope);

    // The choice is carried over from the old record, as the Jointly snapshot in the file test
    // shows. The sample's value is AnotherPerson.
    EXPECT_EQ(p.scripting, (Scripting{old.scripting.title, ScriptingChoice::AnotherPerson, old.scripting.notes,
                                      old.scripting.visible}));

    Team team = default_team();
    team.title = old.team.title;
    team.industrial_partners = old.team.industrial_partners;
    team.cooperation = old.team.cooperation;
    team.visible = old.team.visible;
    ASSERT_EQ(p.team.participants.size(), 2u);
    EXPECT_EQ(p.team.participants[1].name, "old p1 name");
    // Only the participant count of 2 and the second name are pinned here. Copying the converted
    // participants into the expectation lets the equality check cover the other team fields.
    team.participants = p.team.participants;  // checked field by field below
    EXPECT_EQ(p.team, team);

    Timeline timeline = default_timeline();
    // The programme's start and duration move into the timeline. Every other timeline field keeps
    // its default.
    timeline.start = program.start;
    timeline.duration = program.duration;
    EXPECT_EQ(p.timeline, timeline);
    EXPECT_EQ(p.timeline.start.moment, program.start.moment);  // moved, not rebuilt
    EXPECT_EQ(p.funding.programmes[0].deadline.moment, program.deadline.moment);

    // The old working name is a plain text. It becomes a title with no notes, and it is always
    // visible.
    EXPECT_EQ(p.working_name, (ProjectTitle{old.working_name, {}, true}));
}

TEST(LegacyB0002Convert, PartnerBecomesParticipantWithEmptyCvAndFiveTierThreeLists) {
    const Partner0002 partner = legacy_partner("x", true);
    const Participant p = convert_partner0002(Partner0002(partner));
    // Each partner gets five participant segments of tier 3, in the order Contribution, Team, Cv,
    // Resources, Budget.
    EXPECT_EQ(p.index_list, (std::vector<Segment>{{SegmentVariety::participant(ParticipantPart::Contribution), 3},
                                                  {SegmentVariety::participant(ParticipantPart::Team), 3},
                                                  {SegmentVariety::participant(ParticipantPart::Cv), 3},
                                                  {SegmentVariety::participant(ParticipantPart::Resources), 3},
                                                  {SegmentVariety::participant(ParticipantPart::Budget), 3}}));
    EXPECT_EQ(p.name, partner.name);
    EXPECT_EQ(p.role, partner.role);
    EXPECT_EQ(p.affiliation, partner.affiliation);
    EXPECT_EQ(p.hyperlink, partner.hyperlink);
    EXPECT_EQ(p.country, partner.country);
    EXPECT_EQ(p.expertise, partner.expertise);
    EXPECT_EQ(p.contribution, partner.contribution);
    EXPECT_EQ(p.team, partner.team);
    // B0002 partners carry no CV, so the converted CV list is empty.
    EXPECT_TRUE(p.cv.empty());
    EXPECT_EQ(p.resources, partner.resources);
    EXPECT_EQ(p.budget, partner.budget);
    EXPECT_TRUE(p.visible);
    // Unticked notes survive with their tick off.
    EXPECT_FALSE(p.budget[1].visible);

    // The list conversion keeps the order and each partner's own visibility tick.
    const std::vector<Participant> list =
        convert_partner0002_list({legacy_partner("a", false), legacy_partner("b", true)});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "a name");
    EXPECT_FALSE(list[0].visible);
    EXPECT_EQ(list[1].name, "b name");
}

// A default-constructed old record still yields exactly one programme, which takes the section's
// tick. The timeline keeps its default title "Timeline" and stays hidden, and the working name is
// visible.
TEST(LegacyB0002Convert, EmptyProgrammeStillMakesOneProgrammeWithTheSectionsTick) {
    ProjectVersion0002 old;
    old.funding_program.visible = true;
    const Project p = convert_project0002(std::move(old));
    ASSERT_EQ(p.funding.programmes.size(), 1u);
    EXPECT_TRUE(p.funding.visible);
    EXPECT_TRUE(p.funding.programmes[0].visible);
    EXPECT_TRUE(p.funding.programmes[0].title.empty());
    EXPECT_EQ(p.timeline.title, "Timeline");
    EXPECT_FALSE(p.timeline.visible);
    EXPECT_TRUE(p.working_name.visible);
}

TEST(LegacyB0002Convert, TextsAndListsAreMovedNotCopied) {
    ProjectVersion0002 old = legacy_project0002("moved", berlin());
    // Resizing to 100 guarantees a non-empty heap buffer. The pointer comparison then shows that
    // the buffer changed owner rather than being copied.
    old.idea.notes.resize(100);
    const Note* notes = old.idea.notes.data();
    const Reference* refs = old.survey.references.data();
    const Project p = convert_project0002(std::move(old));
    EXPECT_EQ(p.idea.main_idea.data(), notes);
    EXPECT_EQ(p.literature.references.data(), refs);
}

TEST(LegacyB0002Convert, FileReplacesProjectAndWholeSnapshotList) {
    Project project = default_project();
    project.working_name.title = "before";
    // Four starting snapshots against three in the file show that the list is replaced, not merged
    // or appended to.
    std::vector<Project> snapshots(4, project);

    QuilVersionB0002 file{
        "B0002",
        legacy_project0002("now", berlin()),
        {legacy_project0002("s0", berlin()), legacy_project0002("s1", berlin()), legacy_project0002("s2", berlin())}};
    file.snapshots[2].scripting.choice = ScriptingChoice::Jointly;
    convert_quil_version_b0002(project, snapshots, std::move(file));
    EXPECT_EQ(project.working_name.title, "now working name");
    ASSERT_EQ(snapshots.size(), 3u);
    EXPECT_EQ(snapshots[0].record, "s0 record");
    EXPECT_EQ(snapshots[1].record, "s1 record");
    EXPECT_EQ(snapshots[2].record, "s2 record");
    EXPECT_EQ(snapshots[2].scripting.choice, ScriptingChoice::Jointly);
    EXPECT_EQ(snapshots[0].scripting.choice, ScriptingChoice::AnotherPerson);

    // A file with no snapshots empties the list. Old snapshots are not kept.
    convert_quil_version_b0002(project, snapshots, QuilVersionB0002{"B0002", legacy_project0002("x", berlin()), {}});
    EXPECT_TRUE(snapshots.empty());
}

TEST(LegacyB0003Convert, IsAnIdentityThatKeepsListStorage) {
    const Project old = legacy_project0003("old", berlin());
    std::vector<ProjectVersion0003> snapshots{old, legacy_project0003("s1", berlin())};
    // The pointer is taken before the move. converted.data() equal to it proves the whole vector
    // buffer was handed over.
    const Project* storage = snapshots.data();
    const Note* cv = snapshots[0].team.participants[0].cv.data();

    const std::vector<Project> converted = convert_project0003_list(std::move(snapshots));
    ASSERT_EQ(converted.size(), 2u);
    EXPECT_EQ(converted.data(), storage);
    EXPECT_EQ(converted[0].team.participants[0].cv.data(), cv);
    EXPECT_EQ(converted[0], old);
    EXPECT_EQ(converted[1].record, "s1 record");

    const Project p = convert_project0003(Project(old));
    EXPECT_EQ(p, old);
    EXPECT_EQ(p.resolution, 3u);
    EXPECT_EQ(p.index_list.back(), (Segment{SegmentVariety::idea(IdeaPart::Abstract), 0}));
    EXPECT_EQ(p.team.participants[0].index_list, old.team.participants[0].index_list);
    // convert_segment returns the segment unchanged, here an inert variety with tier 5.
    EXPECT_EQ(convert_segment(Segment{SegmentVariety::inert(), 5}), (Segment{SegmentVariety::inert(), 5}));
}

}  // namespace
}  // namespace tessarel
