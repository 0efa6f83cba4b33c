// The note fields inside the editor: what Escape keeps, the bytes a note
// keeps, the editor's height with rows out of view, and Tab through a long
// list on a short display.

#include "shell_fixture.h"

#include "model/defaults.h"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace tessarel::testing {
namespace {

class NoteFieldsTest : public ShellTest {
protected:
    explicit NoteFieldsTest(ImVec2 display = ImVec2(1280.0f, 600.0f)) : ShellTest(display) {
        project().resolution = 4;
        driver.run_frames(2);
    }

    Project& project() { return editor().project; }

    std::vector<const ItemRecord*> note_fields() const { return driver.find_all("##note", central_panel_name); }

    void click_note(std::size_t k) {
        const auto fields = note_fields();
        ASSERT_LT(k, fields.size());
        driver.click_at(ImVec2(fields[k]->rect.Min.x + 20.0f, fields[k]->rect.Min.y + 8.0f));
    }

    // The window the editor column scrolls in.
    ImGuiWindow* editor_column() const { return driver.child_window("##editor_scroll"); }
};

TEST_F(NoteFieldsTest, EscapeInANoteKeepsWhatWasTyped) {
    project().idea.introduction = {Note{"Start.", "", true}};
    driver.run_frames(2);
    click_note(0);
    driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    driver.type(" A sentence typed since the click.");
    driver.press_key(ImGuiKey_Escape);
    EXPECT_EQ(project().idea.introduction[0].note, "Start. A sentence typed since the click.");
    EXPECT_EQ(driver.context()->ActiveId, 0u);
    driver.run_frames(2);
    EXPECT_EQ(project().idea.introduction[0].note, "Start. A sentence typed since the click.");
}

TEST_F(NoteFieldsTest, EscapeInTheWorkingNameKeepsWhatWasTyped) {
    project().working_name.title = "Draft";
    driver.run_frames(2);
    const ItemRecord* field = driver.find("##working_name", central_panel_name);
    ASSERT_NE(field, nullptr);
    driver.click_at(field->rect.GetCenter());
    driver.press_key(ImGuiKey_End);
    driver.type(" name");
    driver.press_key(ImGuiKey_Escape);
    EXPECT_EQ(project().working_name.title, "Draft name");
    EXPECT_EQ(driver.context()->ActiveId, 0u);
    driver.run_frames(2);
    EXPECT_EQ(project().working_name.title, "Draft name");
}

// A file may carry a NUL inside a note: an edit before it keeps every byte after it.
TEST_F(NoteFieldsTest, ANoteWithANulKeepsItsTailAfterAnEdit) {
    const std::string stored("before\0after the NUL", 20);
    project().idea.introduction = {Note{stored, "", true}};
    driver.run_frames(2);
    click_note(0);
    driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
    driver.type("x");
    driver.press_key(ImGuiKey_Escape);
    EXPECT_EQ(project().idea.introduction[0].note, "x" + stored);
}

// Rows out of view are measured, not drawn: the list is as tall as when they
// are drawn. Scrolled to other places, other rows are drawn and the others
// measured, and the list's height never changes.
TEST_F(NoteFieldsTest, TheEditorIsAsTallWithRowsOutOfViewAsFullyDrawn) {
    // The idea alone: its header's tick is the first item, the introduction's
    // "Add a note" the first button after the list.
    std::erase_if(project().index_list, [](const Segment& s) { return s.variety.kind != VarietyKind::Idea; });
    // Paragraphs of many lengths, so that some end close to a row's end.
    std::string paragraph;
    for (int i = 0; i < 30; ++i) {
        for (int w = 0; w < 13; ++w) paragraph += w % 3 ? "research " : "plan ";
        project().idea.introduction.push_back(Note{paragraph + std::to_string(i), "", true});
    }
    driver.run_frames(3);
    ImGuiWindow* column = editor_column();
    ASSERT_NE(column, nullptr);
    ASSERT_GT(column->ContentSize.y, 3.0f * driver.io().DisplaySize.y);  // most rows are out of view
    const auto list_height = [&] {
        const auto ticks = driver.find_all("##tick", central_panel_name);
        const auto adds = driver.find_all("Add a note", central_panel_name);
        return ticks.empty() || adds.empty() ? -1.0f : adds.front()->rect.Min.y - ticks.front()->rect.Min.y;
    };
    const float height = list_height();
    const float four_rows = 4.0f * ImGui::GetFontSize() + 2.0f * ImGui::GetStyle().FramePadding.y;
    float tallest = 0.0f;
    for (const float part : {0.1f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        ImGui::SetScrollY(column, std::floor(part * column->ScrollMax.y));
        driver.run_frames(2);
        EXPECT_FLOAT_EQ(list_height(), height) << part;
        for (const ItemRecord* field : note_fields()) tallest = std::max(tallest, field->rect.GetHeight());
    }
    EXPECT_GT(column->Scroll.y, 0.0f);
    EXPECT_GT(tallest, 2.0f * four_rows);  // the long paragraphs' fields grew with their rows
}

// The caret's row stays in view: the editor column scrolls as the caret
// moves down a note taller than the display.
TEST_F(NoteFieldsTest, TheCaretRowIsKeptInViewWhileMoving) {
    std::string lines;
    for (int i = 0; i < 120; ++i) lines += "line " + std::to_string(i) + "\n";
    project().idea.introduction = {Note{lines + "last", "", true}};
    driver.run_frames(2);
    click_note(0);
    const ImGuiWindow* column = editor_column();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->Scroll.y, 0.0f);
    driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    driver.run_frames(2);
    EXPECT_GT(column->Scroll.y, 0.0f);
    const float bottom_before = column->Scroll.y;
    // Typing on the last row, which is in view, keeps the column where it is.
    driver.type("!");
    driver.run_frames(2);
    EXPECT_NEAR(column->Scroll.y, bottom_before, 1.0f);
    EXPECT_EQ(project().idea.introduction[0].note, lines + "last!");
    driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
    driver.run_frames(2);
    EXPECT_LT(column->Scroll.y, bottom_before);
}

// Tab reaches every note field in order, also those out of view, and
// Shift+Tab comes back.
TEST_F(NoteFieldsTest, TabReachesTheFortiethNoteAndShiftTabComesBack) {
    for (int i = 0; i < 40; ++i) project().idea.introduction.push_back(Note{"note " + std::to_string(i), "", true});
    driver.run_frames(2);
    click_note(0);
    for (int i = 0; i < 39; ++i) driver.press_key(ImGuiKey_Tab);
    driver.run_frame();
    // A note field reached by Tab starts with the caret at its start and
    // nothing chosen, as the toolkit's multi-line fields do.
    driver.type("#");
    EXPECT_EQ(project().idea.introduction[39].note, "#note 39");
    for (int i = 0; i < 39; ++i) driver.press_key(ImGuiKey_Tab, ImGuiMod_Shift);
    driver.run_frame();
    driver.type("@");
    EXPECT_EQ(project().idea.introduction[0].note, "@note 0");
    for (int i = 1; i < 39; ++i) EXPECT_EQ(project().idea.introduction[i].note, "note " + std::to_string(i));
}

}  // namespace
}  // namespace tessarel::testing
