/*
 * Checks how the team section is edited and previewed at each resolution level: the team's own
 * note lists, the participants with their fields and their five partner lists, and the buttons
 * that add, move and delete participants. The team and each participant carry an index list of
 * segments, each a variety with a tier. A list shows only when its segment is present and its tier
 * is within the project's resolution, and it takes the place the index list gives. Tests check
 * drawn text by the order in which labels occur and the preview as exact text. An opened B0003
 * file must keep each participant's own index list.
 */
#include "dated_sections_fixture.h"

#include "../core/legacy_writer.h"
#include "legacy_formats/conversion.h"
#include "model/defaults.h"

namespace tessarel::testing {
namespace {

class TeamTest : public DatedSectionsTest {
protected:
    // Pins the time zone for the dated sections the fixture draws.
    void SetUp() override { use_zone("Europe/Berlin"); }
    Team& team() { return editor().project.team; }
    // A participant with the default index list, hidden unless asked otherwise.
    static Participant member(const char* name, bool visible = false) {
        Participant p;
        p.index_list = default_participant_index_list();
        p.name = name;
        p.visible = visible;
        return p;
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const Participant& p : team().participants) out.push_back(p.name);
        return out;
    }
};

// Positions of the texts in the drawn text, in the order given; npos when missing.
std::vector<std::size_t> positions(const std::string& shown, const std::vector<std::string>& texts) {
    std::vector<std::size_t> out;
    // Takes the first occurrence of each text, so a text that also appears earlier is caught out
    // of place.
    for (const std::string& t : texts) out.push_back(shown.find(t));
    return out;
}

bool in_order(const std::vector<std::size_t>& at) {
    // True only when every text was found and each lies strictly after the one before; an empty
    // list counts as in order.
    for (std::size_t i = 0; i < at.size(); ++i) {
        if (at[i] == std::string::npos) return false;
        if (i > 0 && at[i] <= at[i - 1]) return false;
    }
    return true;
}

const std::vector<std::string> team_labels = {
    "Suggestion of the project team and possible partners:",
    "Suggestion of the project leader:",
    "Possible industrial partners: [ ℹ ]",
    "Suggestion for cooperation with non-participants: [ ℹ ]",
};
const char* participants_label = "Full information about participants, institutions and their teams: [ ℹ ] [ + ]";

const std::vector<std::string> partner_labels = {
    "Partner's proposed contribution to the project: [ ℹ ]\n",    "Partner's team: [ ℹ ]\n",
    "The short CV of the Participant (Partner's team leader):\n", "Partner's existing resources: [ ℹ ]\n",
    "Partner's budget requirements and estimates: [ ℹ ]\n",
};

TEST_F(TeamTest, LevelTwoShowsTheFourNoteListsAndLevelThreeAddsTheParticipants) {
    team() = default_team();
    team().visible = true;
    team().participants = {member("Ada", true)};
    // At level 2 the four team lists show but the participants do not: no label, no add button and
    // nothing of Ada in the preview.
    show_only({VarietyKind::Team}, 2);
    std::string shown = editor_text();
    EXPECT_TRUE(in_order(positions(shown, team_labels))) << shown;
    EXPECT_EQ(shown.find("Full information about participants"), std::string::npos);
    EXPECT_EQ(editor_item("+"), nullptr);
    EXPECT_EQ(preview_text().find("Ada"), std::string::npos);

    editor().project.resolution = 3;
    driver.run_frames(2);
    shown = editor_text();
    std::vector<std::string> all = team_labels;
    all.push_back(participants_label);
    // A ticked box, since Ada is visible.
    all.push_back("> [x] { Ada }\n");
    EXPECT_TRUE(in_order(positions(shown, all))) << shown;
    EXPECT_NE(preview_text().find("Ada"), std::string::npos);
}

TEST_F(TeamTest, AddAMemberAppendsTheFreshParticipant) {
    team().participants = {member("Ada")};
    show_only({VarietyKind::Team}, 3);
    ASSERT_TRUE(driver.click("+", central_panel_name));
    driver.run_frame();
    ASSERT_EQ(team().participants.size(), 2u);
    Participant expected;
    // The fresh participant has empty fields and its five partner lists at tier 3, and it goes
    // after Ada.
    expected.index_list = {Segment{SegmentVariety::participant(ParticipantPart::Contribution), 3},
                           Segment{SegmentVariety::participant(ParticipantPart::Team), 3},
                           Segment{SegmentVariety::participant(ParticipantPart::Cv), 3},
                           Segment{SegmentVariety::participant(ParticipantPart::Resources), 3},
                           Segment{SegmentVariety::participant(ParticipantPart::Budget), 3}};
    EXPECT_EQ(team().participants[1], expected);
    EXPECT_EQ(team().participants[0].name, "Ada");
}

TEST_F(TeamTest, FirstParticipantHasNeitherUpNorDelete) {
    team().participants = {member("A")};
    show_only({VarietyKind::Team}, 3);
    // A lone participant is the first row, which has neither button.
    EXPECT_TRUE(editor_items("⬆").empty());
    EXPECT_TRUE(editor_items("🗑").empty());

    team().participants = {member("A"), member("B"), member("C")};
    for (Participant& p : team().participants) p.index_list.clear();  // short bodies: all rows in view
    driver.run_frames(2);
    EXPECT_EQ(editor_items("⬆").size(), 2u);
    EXPECT_EQ(editor_items("🗑").size(), 2u);
    EXPECT_NE(editor_text().find("> [ ] { A }\n"), std::string::npos);
    EXPECT_NE(editor_text().find("> [ ] { B } [ ⬆ ] [ 🗑 ]\n"), std::string::npos);

    // The first one goes only once another one has been moved above it.
    team().participants[1].index_list.push_back(Segment{SegmentVariety::inert(), 0});  // to follow it
    // The first up button is B's, on the second row, and it swaps B with A.
    driver.click_at(editor_items("⬆").at(0)->rect.GetCenter());
    driver.run_frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(team().participants[0].index_list.size(), 1u);  // the whole record moved
    // Runs the frames the rows need to settle before the next click.
    driver.run_frames(40);
    // A is now second, so the first delete button is A's.
    driver.click_at(editor_items("🗑").at(0)->rect.GetCenter());
    driver.run_frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(TeamTest, ParticipantBodyShowsItsFieldsAndTheListsItsIndexListShows) {
    // The team's index list shows only the participants, at tier 1.
    team().index_list = {Segment{SegmentVariety::team(TeamPart::Participants), 1}};
    team().participants = {member("Ada")};
    show_only({VarietyKind::Team}, 2);
    std::string shown = editor_text();
    const std::vector<std::string> hints = {
        "> [ ] { Ada }\n",   "{ Role, e.g. Principal Investigator or Project Leader }\n",
        "{ Affiliation }\n", "{ Web address }\n",
        "{ Country }\n",     "{ Main expertise }\n",
    };
    // At level 2 the participant's name row and field hints show, but none of its partner lists.
    EXPECT_TRUE(in_order(positions(shown, hints))) << shown;
    EXPECT_EQ(shown.find("Partner's"), std::string::npos);

    editor().project.resolution = 3;
    driver.run_frames(2);
    shown = editor_text();
    std::vector<std::string> all = hints;
    all.insert(all.end(), partner_labels.begin(), partner_labels.end());
    EXPECT_TRUE(in_order(positions(shown, all))) << shown;
    // One button for each partner list.
    EXPECT_EQ(editor_items("Add a note").size(), 5u);

    // "Add a note" under the CV adds to the CV only.
    driver.click_at(editor_items("Add a note").at(2)->rect.GetCenter());
    driver.run_frame();
    const Participant& p = team().participants[0];
    ASSERT_EQ(p.cv.size(), 1u);
    // A new note is ticked and carries "…" as its second text.
    EXPECT_EQ(p.cv[0], (Note{"", "…", true}));
    EXPECT_TRUE(p.contribution.empty() && p.team.empty() && p.resources.empty() && p.budget.empty());
}

// A B0003 file keeps each participant's own order and tiers.
TEST_F(TeamTest, ParticipantListsInTheOrderOfAnOpenedB0003Project) {
    Project stored = default_project(zone);
    stored.team.visible = true;
    Participant p = member("Ada", true);
    // Budget and CV fall within level 3 and the contribution only within 4, and a team part sits
    // among the participant's lists.
    p.index_list = {Segment{SegmentVariety::participant(ParticipantPart::Budget), 1},
                    Segment{SegmentVariety::team(TeamPart::ProjectLeader), 1},
                    Segment{SegmentVariety::participant(ParticipantPart::Cv), 2},
                    Segment{SegmentVariety::participant(ParticipantPart::Contribution), 4}};
    p.budget = {Note{"budget note", "", true}};
    p.cv = {Note{"cv note", "", true}};
    p.contribution = {Note{"contribution note", "", true}};
    p.team = {Note{"team note", "", true}};
    stored.team.participants = {p};
    stored.team.index_list = {Segment{SegmentVariety::team(TeamPart::Participants), 1}};
    LegacyWriter writer;
    Bytes bytes = writer.b0003(QuilVersionB0003{"B0003", stored, {}});
    // Load errors are ignored here, because the assertions check the result.
    load_project_bytes(editor().project, editor().snapshots, bytes, [](std::string_view, std::string_view) {});
    ASSERT_EQ(team().participants.size(), 1u);
    ASSERT_EQ(team().participants[0].index_list, p.index_list);

    show_only({VarietyKind::Team}, 3);
    std::string shown = editor_text();
    // Budget comes before CV, as the index list orders them, not in the default order.
    EXPECT_TRUE(in_order(positions(shown, {partner_labels[4], partner_labels[2]}))) << shown;
    EXPECT_EQ(shown.find("Partner's proposed contribution"), std::string::npos);
    // The team part inside the participant's list draws no team list.
    EXPECT_EQ(shown.find("Suggestion of the project leader"), std::string::npos);
    // The team note stays out because no segment of the participant's list shows it.
    EXPECT_EQ(preview_text(), "Team\nAda\nbudget note\ncv note\n");

    editor().project.resolution = 4;
    driver.run_frames(2);
    shown = editor_text();
    EXPECT_TRUE(in_order(positions(shown, {partner_labels[4], partner_labels[2], partner_labels[0]}))) << shown;
    EXPECT_EQ(preview_text(), "Team\nAda\nbudget note\ncv note\ncontribution note\n");
}

TEST_F(TeamTest, PreviewOfAFilledTeam) {
    team() = default_team();
    team().visible = true;
    team().title = "Partners";
    team().project_team = {Note{"team one", "", true}, Note{"team off", "", false}};
    team().cooperation = {Note{"cooperation", "", true}};
    Participant full = member("Ada", true);
    full.role = "Lead";
    full.affiliation = "Institute";
    full.hyperlink = "https://ada.example";
    full.country = "Norway";
    full.expertise = "Optics";
    full.contribution = {Note{"contributes", "", true}, Note{"not this", "", false}};
    full.budget = {Note{"money", "", true}};
    Participant sparse = member("Bob", true);
    sparse.hyperlink = "https://bob.example";
    sparse.expertise = "Sensors";
    Participant unticked = member("Eve");
    unticked.cv = {Note{"hidden cv", "", true}};
    // Unticked participants, unticked notes and empty fields are left out of the preview, and so
    // is the ticked participant with no name and nothing filled; Eve's CV goes with her.
    team().participants = {full, unticked, sparse, member("", true)};
    show_only({VarietyKind::Team}, 3);
    EXPECT_EQ(preview_text(),
              "Partners\nteam one\ncooperation\n"
              "Ada\nLead\nInstitute\nhttps://ada.example\nNorway\nOptics\ncontributes\nmoney\n"
              "Bob\nhttps://bob.example\nSensors\n");

    team().title.clear();
    editor().project.resolution = 2;
    driver.run_frames(2);
    // With no title the preview falls back to "Team", and level 2 drops the participants.
    EXPECT_EQ(preview_text(), "Team\nteam one\ncooperation\n");
}

// Entries no version writes (unknown parts, other varieties, repeats) and
// thousands of participants draw without failing and change nothing.
TEST_F(TeamTest, ThousandsOfParticipantsWithOddIndexListsChangeNothing) {
    SegmentVariety unknown_part = SegmentVariety::participant(ParticipantPart::Cv);
    // A part number outside the known parts; the same is done for the team part below.
    unknown_part.participant_part = 77;
    SegmentVariety unknown_team_part = SegmentVariety::team(TeamPart::Cooperation);
    unknown_team_part.part = 99;
    team().visible = true;
    // The team's list mixes a participant variety, an unknown part and a repeat of Participants.
    team().index_list = {Segment{SegmentVariety::team(TeamPart::Participants), 0}, Segment{unknown_team_part, 0},
                         Segment{SegmentVariety::participant(ParticipantPart::Cv), 0},
                         Segment{SegmentVariety::team(TeamPart::Participants), 0}};
    for (int i = 0; i < 2000; ++i) {
        Participant p = member(("m" + std::to_string(i)).c_str(), i % 3 == 0);
        // Each participant's list holds an unknown part, an inert segment, the CV twice and a
        // timeline variety.
        p.index_list = {Segment{unknown_part, 0}, Segment{SegmentVariety::inert(), 0},
                        Segment{SegmentVariety::participant(ParticipantPart::Cv), 0},
                        Segment{SegmentVariety::participant(ParticipantPart::Cv), 0},
                        Segment{SegmentVariety::timeline(TimelinePart::Schedule), 0}};
        p.cv = {Note{"cv", "", true}};
        // The preview prints hyperlinks as written, whatever their scheme.
        p.hyperlink = i % 2 == 0 ? "javascript:alert(1)" : "";
        team().participants.push_back(p);
    }
    // Drawing must neither rewrite the lists nor drop their repeats.
    const Team before = team();
    show_only({VarietyKind::Team}, 4);
    EXPECT_EQ(team(), before);
    const std::string shown = preview_text();
    // Every third participant is ticked, so m0 and m3 come first; each CV shows twice because it
    // is listed twice, and m3 has an empty link, so it gets no link line.
    EXPECT_EQ(shown.rfind("Team\nm0\njavascript:alert(1)\ncv\ncv\nm3\ncv\ncv\n", 0), 0u) << shown.substr(0, 200);
}

}  // namespace
}  // namespace tessarel::testing
