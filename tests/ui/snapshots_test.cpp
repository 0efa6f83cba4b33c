/*
 * Checks the snapshots kept beside the project: their clock-based names, making one from the File
 * menu, and the rows of the Snapshots submenu with restore, up, delete and an inline name field.
 * editor().snapshots holds the oldest first while the submenu draws the newest as its top row, so
 * tests map screen rows to indices through rows, which orders the found items by their top edge.
 * Restoring copies a snapshot over the project, name included, and closes the menu, while moving,
 * deleting and renaming keep it open.
 */
#include "shell_fixture.h"

#include "../core/legacy_writer.h"
#include "app/snapshots.h"
#include "model/defaults.h"

namespace tessarel::testing {
namespace {

TEST(SnapshotName, HasTimeThenDateZeroFilled) {
    struct Case {
        LocalDateTime now;
        const char* name;
    };
    // The name is "v", the time as six digits, a blank, then the date with two-digit month and
    // day; the year is not padded, so 999 stays three digits.
    const Case cases[] = {
        {{2026, 12, 14, 9, 30, 15}, "v093015 2026-12-14"},
        {{2027, 1, 2, 0, 0, 0}, "v000000 2027-01-02"},
        {{999, 10, 31, 23, 59, 59}, "v235959 999-10-31"},
    };
    for (const Case& c : cases) EXPECT_EQ(snapshot_name(c.now), c.name);
}

class SnapshotsTest : public ShellTest {
protected:
    // Every snapshot made here shares one date and minute and differs only in the second, so its
    // name is "v0930SS 2026-12-14".
    void make(const char* working_name, std::uint32_t second) {
        editor().project.working_name.title = working_name;
        make_snapshot(editor(), LocalDateTime{2026, 12, 14, 9, 30, second});
    }
    void open_snapshots() {
        open_menu("File");
        open_submenu("Snapshots");
    }
    // The rows, top first, as (row top, item) for one glyph.
    std::vector<const ItemRecord*> rows(const char* glyph) {
        auto found = driver.find_all(glyph, "##Menu");
        std::sort(found.begin(), found.end(),
                  [](const ItemRecord* a, const ItemRecord* b) { return a->rect.Min.y < b->rect.Min.y; });
        return found;
    }
    std::vector<std::string> names() {
        std::vector<std::string> result;
        for (const Project& p : editor().snapshots) result.push_back(p.record);
        return result;
    }
};

TEST_F(SnapshotsTest, MakeASnapshotCopiesTheProjectAndLeavesItsOwnNameAlone) {
    editor().project.record = "restored name";
    open_menu("File");
    // Reads the clock the same way the menu does, before and after the clicks, so a second that
    // rolls over between them still matches.
    const auto clock_name = [] { return snapshot_name(local_fields(now_local(TimeZone::machine()))); };
    const std::string before = clock_name();
    ASSERT_TRUE(driver.click("Make a snapshot", "##Menu"));
    // The second click finds the entry again, so the menu stays open after making a snapshot.
    ASSERT_TRUE(driver.click("Make a snapshot", "##Menu"));
    const std::string after = clock_name();
    ASSERT_EQ(editor().snapshots.size(), 2u);
    EXPECT_EQ(editor().project.record, "restored name");
    // Named by the clock at the click.
    for (const Project& made : editor().snapshots) EXPECT_TRUE(made.record == before || made.record == after);
    // Made within the same second: the same name, both kept.
    if (before == after) EXPECT_EQ(editor().snapshots[0].record, editor().snapshots[1].record);
    const LocalDateTime second{2026, 12, 14, 9, 30, 15};
    make_snapshot(editor(), second);
    make_snapshot(editor(), second);
    // Snapshots are appended: the two made here land at 2 and 3, and a repeated name is allowed.
    ASSERT_EQ(editor().snapshots.size(), 4u);
    EXPECT_EQ(editor().snapshots[2].record, "v093015 2026-12-14");
    EXPECT_EQ(editor().snapshots[3].record, "v093015 2026-12-14");
    // Deep copies: the project and the snapshot go their own ways.
    editor().snapshots[0].idea.introduction.push_back(Note{"only in the snapshot", "", true});
    EXPECT_TRUE(editor().project.idea.introduction.empty());
}

TEST_F(SnapshotsTest, EmptyListSaysSo) {
    open_snapshots();
    // The placeholder line is drawn when the list has no snapshots.
    EXPECT_NE(driver.drawn_text().find("…no snapshots found"), std::string::npos);
}

TEST_F(SnapshotsTest, NewestIsTheTopRowAndRestoreReplacesTheProjectAndClosesTheMenu) {
    make("first", 1);
    make("second", 2);
    editor().project.working_name.title = "edited";
    open_snapshots();
    const auto restore = rows("↺");
    ASSERT_EQ(restore.size(), 2u);
    driver.click_at(restore[1]->rect.GetCenter());  // bottom row: the oldest
    driver.run_frame();
    EXPECT_EQ(editor().project.working_name.title, "first");
    // The restored project takes the snapshot's name as its own record.
    EXPECT_EQ(editor().project.record, "v093001 2026-12-14");
    EXPECT_FALSE(menu_open());

    // Edits after restoring leave the snapshot alone; restoring again drops them.
    editor().project.working_name.title = "changed again";
    // Index 0 is the oldest, the one restored, and it still holds its own title.
    EXPECT_EQ(editor().snapshots[0].working_name.title, "first");
    open_snapshots();
    driver.click_at(rows("↺")[1]->rect.GetCenter());
    // The bottom row again restores the oldest, which drops the edit made after the first restore.
    EXPECT_EQ(editor().project.working_name.title, "first");
}

TEST_F(SnapshotsTest, UpSwapsAtOnceButNotOnTheTopRow) {
    make("a", 1);
    make("b", 2);
    make("c", 3);
    open_snapshots();
    auto up = rows("⬆");
    ASSERT_EQ(up.size(), 3u);
    // The top row is the newest, and up has nowhere to go there, so the order stays as it was.
    driver.click_at(up[0]->rect.GetCenter());  // top row
    EXPECT_EQ(names(), (std::vector<std::string>{"v093001 2026-12-14", "v093002 2026-12-14", "v093003 2026-12-14"}));
    EXPECT_TRUE(menu_open());
    driver.click_at(rows("⬆")[2]->rect.GetCenter());  // bottom row: the two oldest swap
    EXPECT_EQ(names(), (std::vector<std::string>{"v093002 2026-12-14", "v093001 2026-12-14", "v093003 2026-12-14"}));
    EXPECT_TRUE(menu_open());
}

TEST_F(SnapshotsTest, DeleteRemovesOneAndTheLastDeletionShowsTheEmptyLabel) {
    make("a", 1);
    make("b", 2);
    open_snapshots();
    driver.click_at(rows("🗑")[0]->rect.GetCenter());  // the newest
    ASSERT_EQ(editor().snapshots.size(), 1u);
    // Deleting the top row removed index 1, "b", so only the oldest is left.
    EXPECT_EQ(editor().snapshots[0].working_name.title, "a");
    EXPECT_TRUE(menu_open());
    driver.click_at(rows("🗑")[0]->rect.GetCenter());
    EXPECT_TRUE(editor().snapshots.empty());
    // One frame so that the list is drawn again with no rows.
    driver.run_frame();
    EXPECT_NE(driver.drawn_text().find("…no snapshots found"), std::string::npos);
}

TEST_F(SnapshotsTest, RenamingTypesIntoTheNameAndAnEmptyNameIsAllowed) {
    make("a", 1);
    open_snapshots();
    const ItemRecord* field = driver.find("##name", "##Menu");
    ASSERT_NE(field, nullptr);
    // The name field is 120 points wide, within half a pixel of rounding.
    EXPECT_NEAR(field->rect.GetWidth(), pt(120.0f), 0.5f);
    driver.click_at(field->rect.GetCenter());
    driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_Delete);
    // The name follows each edit at once: select-all and Delete leave it empty without any
    // confirmation.
    EXPECT_EQ(editor().snapshots[0].record, "");
    driver.type("Draft ✓");
    EXPECT_EQ(editor().snapshots[0].record, "Draft ✓");
    EXPECT_TRUE(menu_open());

    // A restored project carries the name it had then; renaming later does not reach it.
    driver.click_at(rows("↺")[0]->rect.GetCenter());
    // Restoring takes the snapshot's current name, so the rename made just above is carried over.
    EXPECT_EQ(editor().project.record, "Draft ✓");
    editor().snapshots[0].record = "later";
    EXPECT_EQ(editor().project.record, "Draft ✓");
}

TEST_F(SnapshotsTest, ContentsArrivingWhileANameIsEditedShowAndStay) {
    make("a", 1);
    editor().snapshots[0].record = "old";
    open_snapshots();
    const ItemRecord* field = driver.find("##name", "##Menu");
    ASSERT_NE(field, nullptr);
    driver.click_at(field->rect.GetCenter());
    // The field must hold keyboard focus so that the load below happens in the middle of an edit.
    ASSERT_EQ(driver.context()->ActiveId, field->id);

    // An older file brings its own snapshots: the one at the edited place is named "new".
    Project snapshot = default_project();
    snapshot.record = "new";
    // A B0003 file carries its own snapshot list, which replaces the one in the editor.
    const QuilVersionB0003 file{"B0003", default_project(), {snapshot}};
    editor().open_requested = true;
    // The bytes go down the loading channel as if a file had been opened, and two frames let the
    // editor take them in.
    ASSERT_TRUE(editor().loaded_tx.send(LegacyWriter().b0003(file)));
    driver.run_frames(2);
    ASSERT_EQ(editor().snapshots.size(), 1u);
    EXPECT_EQ(editor().snapshots[0].record, "new");
    // The field has lost focus, and the loaded name "new" is what remains.
    EXPECT_NE(driver.context()->ActiveId, field->id);
}

}  // namespace
}  // namespace tessarel::testing

namespace tessarel::testing {
namespace {

TEST_F(SnapshotsTest, ALongListScrollsInsideTheScreen) {
    // Eighty snapshots with seconds wrapping at 60, so twenty names repeat.
    for (std::uint32_t i = 0; i < 80; ++i) make("many", i % 60);
    open_snapshots();
    // The submenu's own window stays inside the display and scrolls instead of growing past its
    // bottom edge.
    ImGuiWindow* list = driver.window("##Menu_01");
    ASSERT_TRUE(list && list->Active);
    EXPECT_LE(list->Pos.y + list->Size.y, driver.io().DisplaySize.y);
    EXPECT_TRUE(list->ScrollbarY);
}

}  // namespace
}  // namespace tessarel::testing
