/*
 * Tests the funding block through the editor and its preview. The fixture builds programmes with a
 * fixed deadline and reads their titles back in stored order. Each test fills the block's options
 * directly, shows only the funding block and then checks the preview text, the links that can be
 * clicked, the rows and buttons the editor draws, or the stored programmes after clicks. The dates
 * the block makes are checked against the fixture's current day in the zone set here.
 */
#include "dated_sections_fixture.h"

namespace tessarel::testing {
namespace {

class FundingTest : public DatedSectionsTest {
protected:
    // Sets the zone before each test, so deadlines are made and shown in that zone.
    void SetUp() override { use_zone("Europe/Berlin"); }
    FundingOptions& funding() { return editor().project.funding; }
    // Unticked unless asked, with no notes or link and a deadline of 2026-09-30, so each test
    // changes only what it checks.
    static Programme programme(const char* title, bool visible = false) {
        Programme p;
        p.title = title;
        p.visible = visible;
        p.deadline = stored_date(2026, 9, 30);
        return p;
    }
    // Titles in stored order, so a reorder or delete shows up as a changed sequence.
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (const Programme& p : funding().programmes) out.push_back(p.title);
        return out;
    }
};

TEST_F(FundingTest, PreviewOfTickedProgrammesWithTheirNotesLinkAndDeadline) {
    funding().visible = true;
    funding().title = "Calls";
    Programme first = programme("Horizon", true);
    // Only ticked notes reach the preview, so "hidden" must not appear between "first" and
    // "second".
    first.annotation = {Note{"first", "", true}, Note{"hidden", "", false}, Note{"second", "", true}};
    first.hyperlink = "https://example.org/call";
    // An empty title adds no title line: the third shows only its own deadline, and the unticked
    // "Off" shows nothing.
    Programme third = programme("", true);
    third.annotation = {Note{"unticked", "", false}};
    third.deadline = stored_date(2027, 1, 15);
    funding().programmes = {first, programme("Off"), third};
    show_only({VarietyKind::Funding}, 1);
    EXPECT_EQ(preview_text(),
              "Calls\nHorizon\nfirst\nsecond\nhttps://example.org/call\nApplication deadline: 2026-09-30\n"
              "Application deadline: 2027-01-15\n");
    // The empty link of the third still takes its line, as high as a link's.
    auto column_height = [&] {
        // Reads 0 when the column is absent, which the check that the height is above zero then
        // catches.
        const ImGuiWindow* column = driver.child_window("##preview_column");
        return column ? column->Size.y : 0.0f;
    };
    const float with_empty_link = column_height();
    funding().programmes[2].hyperlink = "https://example.org/third";
    driver.run_frames(2);
    ASSERT_TRUE(driver.has("https://example.org/third", preview_left_name));
    EXPECT_NEAR(column_height(), with_empty_link, 0.5f);
    EXPECT_GT(with_empty_link, 0.0f);
    // Cleared again so the next expected text has no link line for the third.
    funding().programmes[2].hyperlink.clear();

    // With the title empty the heading becomes "Funding Options", and unticking the first leaves
    // only the third's deadline.
    funding().title.clear();
    funding().programmes[0].visible = false;
    driver.run_frames(2);
    EXPECT_EQ(preview_text(), "Funding Options\nApplication deadline: 2027-01-15\n");
    funding().visible = false;
    driver.run_frames(2);
    // A hidden block may leave blank lines but no text.
    EXPECT_EQ(preview_text().find_first_not_of('\n'), std::string::npos) << preview_text();
}

TEST_F(FundingTest, PreviewLinkOpensOnlyWebAddresses) {
    funding().visible = true;
    Programme web = programme("Web", true);
    web.hyperlink = "https://example.org/call";
    Programme local = programme("Local", true);
    // Not a web address: it must stay plain text in the preview and never reach the platform's
    // opener.
    local.hyperlink = "file:///etc/passwd";
    funding().programmes = {web, local};
    show_only({VarietyKind::Funding}, 1);
    ASSERT_TRUE(driver.click("https://example.org/call", preview_left_name));
    // What the program would not open is plain text, not a link.
    EXPECT_FALSE(driver.has("file:///etc/passwd", preview_left_name));
    EXPECT_NE(preview_text().find("file:///etc/passwd"), std::string::npos);
    EXPECT_EQ(platform.opened_urls, std::vector<std::string>{"https://example.org/call"});
}

TEST_F(FundingTest, PlusAppendsAnUntickedEmptyProgrammeDueTodayAlsoWhileClosed) {
    funding().programmes = {programme("First")};
    show_only({VarietyKind::Funding}, 1);
    // The new programme is empty and unticked, with a deadline of the fixture's current day,
    // 2026-06-15.
    ASSERT_TRUE(driver.click("+", central_panel_name));
    driver.run_frame();
    ASSERT_EQ(funding().programmes.size(), 2u);
    const Programme& added = funding().programmes.back();
    EXPECT_EQ(added.title, "");
    EXPECT_EQ(added.hyperlink, "");
    EXPECT_TRUE(added.annotation.empty());
    EXPECT_FALSE(added.visible);
    EXPECT_EQ(added.deadline.year, 2026);
    EXPECT_EQ(added.deadline.month, 6u);
    EXPECT_EQ(added.deadline.day, 15u);
    const std::string shown = editor_text();
    EXPECT_NE(shown.find("> [ ] { Funding program name }"), std::string::npos) << shown;
    EXPECT_NE(shown.find("| { 2026 } { 6 } { 15 } |", shown.find("Funding program name")), std::string::npos);

    // Closed block: the "+" still appends; the new deadline keeps the current time.
    toggle_entry_of(editor_items("##tick").at(0));
    driver.run_frames(2);
    EXPECT_EQ(editor_item("##name"), nullptr);
    ASSERT_TRUE(driver.click("+", central_panel_name));
    driver.run_frames(2);
    ASSERT_EQ(funding().programmes.size(), 3u);
    // The fourth field is the current time, which the appended deadline carries over.
    EXPECT_EQ(funding().programmes.back().deadline, (Date{2026, 6, 15, now}));
}

TEST_F(FundingTest, UpFromTheSecondRowOnDeleteOnEveryRow) {
    funding().programmes = {programme("A"), programme("B"), programme("C")};
    show_only({VarietyKind::Funding}, 1);
    // Three rows give two up buttons, since the first row has none, but three delete buttons.
    EXPECT_EQ(editor_items("⬆").size(), 2u);
    EXPECT_EQ(editor_items("🗑").size(), 3u);
    // The first row: tick, name, delete; no up button before the delete.
    const std::string shown = editor_text();
    EXPECT_NE(shown.find("> [ ] { A } [ 🗑 ]"), std::string::npos) << shown;
    EXPECT_NE(shown.find("> [ ] { B } [ ⬆ ] [ 🗑 ]"), std::string::npos) << shown;

    // The first up button belongs to B, so the click puts B above A.
    driver.click_at(editor_items("⬆").at(0)->rect.GetCenter());
    driver.run_frame();
    EXPECT_EQ(titles(), (std::vector<std::string>{"B", "A", "C"}));
    driver.run_frames(40);
    driver.click_at(editor_items("🗑").at(0)->rect.GetCenter());
    driver.run_frame();
    EXPECT_EQ(titles(), (std::vector<std::string>{"A", "C"}));
    driver.run_frames(40);
    // After the first delete removed B, the second delete button is C's.
    driver.click_at(editor_items("🗑").at(1)->rect.GetCenter());
    driver.run_frame();
    EXPECT_EQ(titles(), (std::vector<std::string>{"A"}));
}

TEST_F(FundingTest, ThousandsOfProgrammesWithAnyDatesChangeOnlyByTheRangeRules) {
    // Years and month or day values include both ends of their types, 0 and 13 and 32. For
    // example, i = 5 stores year 2051, month 31 and day 0.
    const std::int32_t years[] = {INT32_MIN, -1, 0, 2023, 2037, 2051, INT32_MAX};
    const std::uint32_t values[] = {0, 1, 2, 12, 13, 31, 32, UINT32_MAX};
    for (int i = 0; i < 3000; ++i) {
        Programme p = programme(("p" + std::to_string(i)).c_str(), i % 2 == 0);
        p.deadline = stored_date(years[i % 7], values[i % 8], values[(i / 8) % 8]);
        p.hyperlink = i % 3 == 0 ? "javascript:alert(1)" : "";
        funding().programmes.push_back(p);
    }
    funding().visible = true;
    show_only({VarietyKind::Funding}, 1);
    ASSERT_EQ(funding().programmes.size(), 3000u);
    // Titles in the same order show that clamping the dates neither drops nor reorders programmes.
    for (int i = 0; i < 3000; ++i) {
        const Programme& p = funding().programmes[static_cast<std::size_t>(i)];
        ASSERT_EQ(p.title, "p" + std::to_string(i));
        EXPECT_GE(p.deadline.year, 2024);
        EXPECT_LE(p.deadline.year, 2050);
        EXPECT_GE(p.deadline.month, 1u);
        EXPECT_LE(p.deadline.month, 12u);
        EXPECT_TRUE(is_calendar_date(p.deadline.year, p.deadline.month, p.deadline.day)) << i;
    }
}

}  // namespace
}  // namespace tessarel::testing
