/*
 * Checks the exact hover texts, long info tooltips and hint texts of the funding, team and
 * timeline editors, which the fixture draws in one tall window with UTC time, a fixed now, two
 * programmes and two participants at level 4. Items are found by label in drawing order and
 * hovered through the driver. The text the driver logs for the window and its tooltip is then
 * searched for each expected string. Byte counts pin each text's exact UTF-8 length, so a
 * typographic apostrophe or dash swapped for a plain one fails even when the text reads the same.
 */
#include "driver.h"

#include "model/defaults.h"
#include "sections/funding.h"
#include "sections/team.h"
#include "sections/timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tessarel::testing {
namespace {

// The funding, team and timeline editors in one window tall enough to show
// every control at once: two programmes, two participants, level 4.
class DatedSectionTexts : public ::testing::Test {
protected:
    // now returns a default LocalMoment, so no case depends on the wall clock. The draw callback
    // fills the whole display with one undecorated window, and two frames run before any case so
    // that find_all has drawn items to look up.
    DatedSectionTexts() : driver(ImVec2(1400.0f, 4000.0f)) {
        services.time_zone = TimeZone::utc();
        services.now = [](const TimeZone&) { return LocalMoment{}; };
        funding.programmes.resize(2);
        team = default_team();
        team.participants = {new_participant(), new_participant()};
        timeline = default_timeline(TimeZone::utc());
        driver.draw = [this] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(driver.io().DisplaySize);
            ImGui::Begin("Sections", nullptr, ImGuiWindowFlags_NoDecoration);
            SectionUi ui = section_ui(services);
            edit_funding(funding, ui, false);
            edit_team(team, ui, false, 4);
            edit_timeline(timeline, ui, false, 4);
            ImGui::End();
        };
        driver.run_frames(2);
    }

    // Whether hovering the n-th item of that label shows exactly this text:
    // the tooltip is logged within the window's text, on lines of its own,
    // and only while hovered.
    ::testing::AssertionResult shows_hover_text(const std::string& label, std::size_t n, const std::string& text) {
        const std::vector<const ItemRecord*> items = driver.find_all(label, "Sections");
        // An index past the drawn items fails with a message instead of reading past the vector.
        if (n >= items.size()) return ::testing::AssertionFailure() << "no item " << label << " " << n;
        const ImVec2 at = items[n]->rect.GetCenter();  // the records go with the next frame
        // Moving the pointer to a far corner inside the window and running two frames clears any
        // earlier tooltip before the plain text is taken.
        driver.move_mouse(ImVec2(1390.0f, 3990.0f));
        driver.run_frames(2);
        // Wrapping in newlines makes only whole lines match, so a hover text that begins a longer
        // line does not pass.
        const std::string whole = "\n" + text + "\n";
        const std::string plain = "\n" + driver.drawn_text("Sections");
        driver.hover(at, 1.0f);
        // The window's text and the tooltip's text are joined, since a hover text may be logged in
        // either.
        const std::string hovered = "\n" + driver.drawn_text("Sections") + "\n" + driver.drawn_text("##Tooltip");
        // A text already shown without hover is a failure, so a string that stays on screen cannot
        // pass as a hover text.
        if (plain.find(whole) != std::string::npos) return ::testing::AssertionFailure() << "shown without hover";
        // The failure prints the first 600 bytes of what was drawn, enough to see which text came
        // instead.
        if (hovered.find(whole) == std::string::npos) return ::testing::AssertionFailure() << hovered.substr(0, 600);
        return ::testing::AssertionSuccess();
    }

    // The draw callback captures this and edits these members on every frame, so cases read and
    // change them directly.
    Driver driver;
    PlatformServices services;
    FundingOptions funding;
    Team team;
    Timeline timeline;
};

struct HoverCase {
    const char* label;
    std::size_t n;  // which of the items with that label, in drawing order
    const char* text;
    // The byte count is checked against the quoted text itself, apart from drawing.
    std::size_t bytes;  // 0 where the text gives no count
};

TEST_F(DatedSectionTexts, EveryHoverTextAsQuoted) {
    const char* delete_programme = "Click to delete this option entirely. \nALERT: You cannot undo this action!";
    const char* text_a = "You may add new pieces of text, which then can be optionally included in the document";
    const char* text_b = "You may add new versions of text, which then can be optionally included in the document";
    const HoverCase cases[] = {
        // funding
        {"ℹ", 1,
         "List available funding options.\n\nAdd options by clicking on the '+' ('Add a funding program') button in "
         "the section header.",
         123},
        {"ℹ", 3, "The date is in the Program guide", 0},
        {"ℹ", 5, "The date is in the Program guide", 0},
        {"##tick", 1, "Check to show the funding program.\nUncheck to hide it in the document.", 70},
        {"##tick", 2, "Check to show the funding program.\nUncheck to hide it in the document.", 70},
        {"⬆", 0, "Move up in the list", 0},
        {"🗑", 0, delete_programme, 74},
        {"🗑", 1, delete_programme, 74},
        {"Add a note", 0, text_a, 85},
        {"Add a note", 1, text_a, 85},
        {"+", 0, "Add a funding program", 0},
        // team
        {"ℹ", 7, "Possible industrial partners (if necessary)", 0},
        {"ℹ", 8,
         "Suggestion for cooperation with non-participants of the project who can support and cooperate but won’t "
         "participate in the project",
         132},
        {"ℹ", 9,
         "Suggest a list of project participants\nand mention the contribution expected from each participant.\n\n"
         "Add participants by clicking on '+' ('Add a member') in the header.",
         168},
        {"+", 1, "Add a member", 0},
        {"Add a note", 2, text_b, 87},
        {"Add a note", 5, text_b, 87},
        {"##tick", 4,
         "Any participant can be optionally shown/hidden in the document by adding/removing a tick mark in this field",
         107},
        {"⬆", 1, "Move up in the list", 0},
        {"🗑", 2, "Click to remove this participant entirely. \nALERT: You cannot undo this action!", 79},
        // participant lists: contribution, team, resources, budget (the CV has no info button)
        {"ℹ", 10,
         "Provide a short summary of the expected contribution from the participant and the tasks for the "
         "participant's team",
         114},
        {"ℹ", 11,
         "Human resources – who, including PhD students, postdocs and students, will participate in the project? How "
         "many people for each category?",
         139},
        {"ℹ", 12, "Other resources – equipment, facilities, software, etc.", 57},
        {"ℹ", 13,
         "Some rough estimations of budget for the partner's team: stipends, equipment, computers, travel, materials, "
         "publications, organization of meetings and workshops, etc.",
         166},
        {"ℹ", 17,
         "Some rough estimations of budget for the partner's team: stipends, equipment, computers, travel, materials, "
         "publications, organization of meetings and workshops, etc.",
         166},
        {"Add a note", 6, text_b, 87},
        {"Add a note", 15, text_b, 87},
        // timeline
        {"ℹ", 19,
         "Take a moment to estimate when you and your partners could realistically begin. Not everyone needs to start "
         "on the same day, but the start date for some partners may be crucial for the project’s timeline.",
         206},
        {"ℹ", 20,
         "Enter the proposed project duration in years. If you're planning to involve PhD students, consider that "
         "their work typically spans over 2 years, so a minimum duration of 3 years might be ideal.",
         193},
        {"Add a note", 16, text_b, 87},
    };
    // These totals keep the indices in the cases aligned with the drawing order: 21 info buttons
    // and 17 note buttons.
    EXPECT_EQ(driver.find_all("ℹ", "Sections").size(), 21u);
    EXPECT_EQ(driver.find_all("Add a note", "Sections").size(), 17u);
    for (const HoverCase& c : cases) {
        // For example, the 132-byte text is longer than its letters suggest because its "won’t"
        // holds a three-byte apostrophe.
        if (c.bytes != 0) EXPECT_EQ(std::string(c.text).size(), c.bytes) << c.text;
        EXPECT_TRUE(shows_hover_text(c.label, c.n, c.text)) << c.label << " " << c.n;
    }
}

// The two long texts are ours to word: their shape is given.
TEST_F(DatedSectionTexts, LongInfoTextsHaveTheirBytesParagraphsAndMarks) {
    struct Case {
        std::size_t n;
        const char* first_paragraph;
        std::size_t bytes;
        std::size_t paragraphs;
        std::vector<const char*> marks;
    };
    const Case cases[] = {
        {2,
         "Add a short informal annotation of the funding program.",
         1335,
         6,
         {"’", "“", "”", "—", "☑ (checkbox)", "🗑 (trash)", "2022"}},
        {4, "Add a short informal annotation of the funding program.", 1335, 6, {"’", "“", "—"}},
        {0,
         "This section’s all about giving your partners a quick idea of what this project call is about—and when "
         "it’s happening!",
         559,
         3,
         {}},
    };
    for (const Case& c : cases) {
        const std::vector<const ItemRecord*> items = driver.find_all("ℹ", "Sections");
        ASSERT_GT(items.size(), c.n);
        driver.hover(items[c.n]->rect.GetCenter(), 1.0f);
        // The appended newline gives the last paragraph a line end to find even when the tooltip's
        // text ends there.
        const std::string shown = driver.drawn_text("##Tooltip") + "\n";
        const std::size_t at = shown.find(std::string(c.first_paragraph) + "\n\n");
        ASSERT_NE(at, std::string::npos) << c.n;
        // The paragraphs end where the tooltip's text ends.
        std::size_t end = at;
        for (std::size_t p = 0; p < c.paragraphs; ++p) {
            // Each paragraph but the last ends at a blank line and the search resumes past it. The
            // last ends at its line end. With 3 paragraphs, two "\n\n" are found and then one
            // "\n".
            end = shown.find(p + 1 < c.paragraphs ? "\n\n" : "\n", end);
            ASSERT_NE(end, std::string::npos);
            if (p + 1 < c.paragraphs) end += 2;
        }
        const std::string text = shown.substr(at, end - at);
        EXPECT_EQ(text.size(), c.bytes) << text;
        // A text of k paragraphs has exactly 2(k−1) newlines, so any single line break inside a
        // paragraph fails this check.
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), 2 * (c.paragraphs - 1));
        // Entries 2 and 4 share their first paragraph and length but are checked for different
        // typographic marks.
        for (const char* mark : c.marks) EXPECT_NE(text.find(mark), std::string::npos) << mark;
        driver.move_mouse(ImVec2(1390.0f, 3990.0f));
        driver.run_frames(2);
    }
}

TEST_F(DatedSectionTexts, EveryHintAsQuoted) {
    // Hints are plain window text, so no hover is needed.
    const std::string shown = driver.drawn_text("Sections");
    const char* hints[] = {
        "{ Funding program name }",
        "{ The name of the leader of partner team }",
        "{ Role, e.g. Principal Investigator or Project Leader }",
        "{ Affiliation }",
        "{ Web address }",
        "{ Country }",
        "{ Main expertise }",
    };
    for (const char* hint : hints) EXPECT_NE(shown.find(hint), std::string::npos) << hint;
    // The link field's hint is an example web address.
    const std::size_t link = shown.find("Link to the website with all documentation:\n");
    ASSERT_NE(link, std::string::npos);
    EXPECT_EQ(shown.find("{ https://", link), shown.find('{', link));
}

}  // namespace
}  // namespace tessarel::testing
