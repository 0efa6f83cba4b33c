#include "sections_fixture.h"

#include "app/file_threads.h"
#include "app/snapshots.h"

#include <algorithm>

namespace tessarel::testing {
namespace {

// A project replaced whole while one of its note fields is being edited:
// the field must not write its old text into the new project.
class NoteEditReplaceTest : public SectionsTest {
protected:
    NoteEditReplaceTest() {
        project().idea.introduction = {Note{"mine", "", true}};
        driver.run_frames(2);
    }

    void edit_first_note(std::string_view typed) {
        const ItemRecord* field = editor_item("##note");
        ASSERT_NE(field, nullptr);
        driver.click_at(field->rect.GetCenter());
        driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
        driver.type(typed);
        ASSERT_EQ(project().idea.introduction[0].note, "mine" + std::string(typed));
        ASSERT_NE(driver.context()->ActiveId, 0u);  // still editing
    }

    static Project with_introduction(const char* text) {
        Project p = default_project();
        p.idea.introduction = {Note{text, "", true}};
        return p;
    }
};

TEST_F(NoteEditReplaceTest, OpeningAFileLeavesItsNotesAsTheFileHasThem) {
    edit_first_note(" typed");
    editor().open_requested = true;
    ASSERT_TRUE(editor().loaded_tx.send(project_file_bytes(with_introduction("from the file"))));
    driver.run_frames(3);
    ASSERT_EQ(project().idea.introduction.size(), 1u);
    EXPECT_EQ(project().idea.introduction[0].note, "from the file");
    driver.type("!");  // the old field no longer edits anything
    EXPECT_EQ(project().idea.introduction[0].note, "from the file");
}

// The single-line fields too: the toolkit keeps a field's text when it is
// left and would write it into the string the field shows next.
TEST_F(NoteEditReplaceTest, OpeningAFileWhileTheWorkingNameIsTypedLeavesTheFilesName) {
    project().working_name.title = "Draft";
    driver.run_frames(2);
    const ItemRecord* field = editor_item("##working_name");
    ASSERT_NE(field, nullptr);
    driver.click_at(field->rect.GetCenter());
    driver.press_key(ImGuiKey_End);
    driver.type(" typed");
    ASSERT_EQ(project().working_name.title, "Draft typed");
    Project opened = default_project();
    opened.working_name.title = "From file";
    editor().open_requested = true;
    ASSERT_TRUE(editor().loaded_tx.send(project_file_bytes(opened)));
    driver.run_frames(3);
    EXPECT_EQ(project().working_name.title, "From file");
}

TEST_F(NoteEditReplaceTest, NewLeavesTheFreshProject) {
    edit_first_note(" typed");
    open_menu("File");
    ASSERT_TRUE(driver.click("New", "##Menu"));
    driver.run_frames(3);
    EXPECT_TRUE(project().idea.introduction.empty());
    EXPECT_EQ(project().working_name.title, "");
}

TEST_F(NoteEditReplaceTest, RestoringASnapshotLeavesItsNotes) {
    project() = with_introduction("from the snapshot");
    make_snapshot(editor(), LocalDateTime{2026, 12, 14, 9, 30, 0});
    project() = with_introduction("mine");
    driver.run_frames(2);
    edit_first_note(" typed");
    restore_top_snapshot();
    EXPECT_EQ(project().idea.introduction[0].note, "from the snapshot");
}

}  // namespace
}  // namespace tessarel::testing
