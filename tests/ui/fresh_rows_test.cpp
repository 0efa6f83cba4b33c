// Rows stay fresh: glyphs that arrive during an edit re-lay the rows being
// edited, rows out of view ask for their glyphs before they are scrolled
// to, and a note being edited stays edited out of view. In the editor,
// a page is what the display shows, however long the column.

#include "field_fixture.h"
#include "shell_fixture.h"

#include "text_field/wrapped_label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::testing {
namespace {

std::string repeated(std::string_view piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

class FreshFieldRows : public FieldTest {};

// Letters typed that the atlas lacks are first measured with the fallback
// glyph; once their glyphs arrive the rows are those of their own advance:
// a word longer than the row breaks where the row is full.
TEST_F(FreshFieldRows, GlyphsArrivingDuringAnEditReLayTheRows) {
    const char32_t narrow = 0x457;  // ї, far narrower than the fallback glyph
    ASSERT_EQ(font->FindGlyphNoFallback(narrow), nullptr) << "another test asked for it";
    show("", 100.0f);
    focus_at(point(0, 1.0f));
    driver.type(repeated("ї", 30));
    driver.run_frames(3);
    ASSERT_NE(font->FindGlyphNoFallback(narrow), nullptr);
    ASSERT_NE(driver.context()->ActiveId, 0u);
    const auto per_row = static_cast<int>(std::floor(100.0f / font->GetCharAdvance(narrow)));
    ASSERT_GT(per_row, 10);
    std::vector<std::string> rows;
    for (int left = 30; left > 0; left -= per_row) rows.push_back(repeated("ї", std::min(left, per_row)));
    EXPECT_EQ(row_texts(), rows);
}

// Preview labels far below the view ask for their glyphs when laid out.
TEST(FreshLabelRows, LabelsOutOfViewAskForTheirGlyphs) {
    Driver driver(ImVec2(800.0f, 400.0f));
    RowCache rows;
    std::vector<std::string> labels(80, "a label of the preview");
    labels.back() = "ⴰⴱ Tifinagh";
    std::size_t drawn_rows = 0;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(600.0f, 400.0f));
        ImGui::Begin("preview", nullptr, ImGuiWindowFlags_NoSavedSettings);
        for (const std::string& label : labels) wrapped_label(label, rows);
        drawn_rows = ImGui::GetCurrentWindow()->DrawList->VtxBuffer.Size;
        ImGui::End();
    };
    ImFont* body = font(FontRole::Body);
    for (const char32_t c : {U'ⴰ', U'ⴱ'}) ASSERT_EQ(body->FindGlyphNoFallback(c), nullptr) << "asked for elsewhere";
    driver.run_frames(3);
    EXPECT_EQ(driver.window("preview")->Scroll.y, 0.0f);
    EXPECT_LT(drawn_rows, 4u * 40u * 22u);  // the last labels are not drawn
    body = font(FontRole::Body);            // of the atlas published since
    for (const char32_t c : {U'ⴰ', U'ⴱ'}) EXPECT_NE(body->FindGlyphNoFallback(c), nullptr);
}

class FreshEditorRows : public ShellTest {
protected:
    FreshEditorRows() : ShellTest(ImVec2(1280.0f, 600.0f)) {
        project().resolution = 4;
        // The idea alone, its introduction the only list.
        std::erase_if(project().index_list, [](const Segment& s) { return s.variety.kind != VarietyKind::Idea; });
        driver.run_frames(2);
    }

    Project& project() { return editor().project; }

    std::vector<const ItemRecord*> note_fields() const { return driver.find_all("##note", central_panel_name); }

    ImGuiWindow* editor_scroll() const { return driver.child_window("##editor_scroll"); }

    void click_note(std::size_t k) {
        const auto fields = note_fields();
        ASSERT_LT(k, fields.size());
        driver.click_at(ImVec2(fields[k]->rect.Min.x + 20.0f, fields[k]->rect.Min.y + 8.0f));
        driver.run_frames(30);
    }
};

// A note far below the view, never drawn, has its glyphs by the time it is
// scrolled to.
TEST_F(FreshEditorRows, NotesOutOfViewAskForTheirGlyphs) {
    for (int i = 0; i < 40; ++i) project().idea.introduction.push_back(Note{"note " + std::to_string(i), "", true});
    project().idea.introduction.back().note = "Georgian ა ბ გ";
    ImFont* body = font(FontRole::Body);
    for (const char32_t c : {U'ა', U'ბ', U'გ'}) ASSERT_EQ(body->FindGlyphNoFallback(c), nullptr) << "asked elsewhere";
    driver.run_frames(3);
    ASSERT_LT(note_fields().size(), 40u);  // the last notes stand as spaces
    EXPECT_EQ(editor_scroll()->Scroll.y, 0.0f);
    body = font(FontRole::Body);  // of the atlas published since
    for (const char32_t c : {U'ა', U'ბ', U'გ'}) EXPECT_NE(body->FindGlyphNoFallback(c), nullptr);
}

// A note's rows are kept by the note, in the editor and the preview alike:
// when the note above it is deleted, none of them is laid out again.
TEST_F(FreshEditorRows, ANoteKeepsItsRowsInBothColumnsWhenTheNoteAboveGoes) {
    Notes& notes = project().idea.introduction;
    for (const char* word : {"first ", "second ", "third "}) notes.push_back(Note{repeated(word, 60), "", true});
    project().idea.visible = true;
    editor().show_preview = true;
    settle();
    const RowKey third{notes[2].id.value(), false};
    const auto used_rows = [&] {
        std::vector<const TextRow*> used;
        for (const RowLayout& layout : editor().layouts.rows.texts.at(third).layouts)
            if (!layout.rows.empty() && layout.used == driver.context()->FrameCount) used.push_back(layout.rows.data());
        return used;
    };
    const std::vector<const TextRow*> before = used_rows();
    ASSERT_EQ(before.size(), 2u) << "the note's field and its preview label";
    notes.erase(notes.begin());
    driver.run_frames(2);
    ASSERT_EQ(notes[1].note, repeated("third ", 60));
    EXPECT_EQ(used_rows(), before);
}

// Wheeled far away from the note being edited, the editor keeps it being
// edited: the next keys still go into it.
TEST_F(FreshEditorRows, ANoteBeingEditedKeepsTakingKeysWheeledOutOfView) {
    for (int i = 0; i < 40; ++i) project().idea.introduction.push_back(Note{"note " + std::to_string(i), "", true});
    driver.run_frames(2);
    click_note(0);
    const ImGuiID field = driver.context()->ActiveId;
    ASSERT_NE(field, 0u);
    const ImVec2 over_editor = note_fields()[0]->rect.GetCenter();
    for (int i = 0; i < 40; ++i) driver.wheel(over_editor, -5.0f);
    ASSERT_GT(editor_scroll()->Scroll.y, 1000.0f);
    EXPECT_EQ(driver.context()->ActiveId, field);
    driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    driver.type(" typed away");
    EXPECT_EQ(project().idea.introduction[0].note, "note 0 typed away");
    EXPECT_EQ(project().idea.introduction[1].note, "note 1");
}

// PageDown in a note taller than the display moves by the rows the display
// shows less one, not by the rows of the whole column.
TEST_F(FreshEditorRows, PageDownMovesByTheRowsTheDisplayShows) {
    std::string lines;
    for (int i = 0; i < 300; ++i) lines += "line " + std::to_string(100 + i) + "\n";  // 9 bytes a row
    project().idea.introduction = {Note{lines, "", true}};
    driver.run_frames(2);
    click_note(0);
    driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
    // The part of the editor column the display shows.
    ImGuiWindow* column = driver.child_window("##editor_column");
    ASSERT_NE(column, nullptr);
    ASSERT_GT(column->InnerRect.GetHeight(), 2.0f * driver.io().DisplaySize.y);
    const float view = column->InnerClipRect.GetHeight();
    const auto page = static_cast<std::size_t>(std::floor(view / ImGui::GetFontSize())) - 1;
    ASSERT_GT(page, 10u);
    driver.press_key(ImGuiKey_PageDown);
    driver.type("|");
    EXPECT_EQ(project().idea.introduction[0].note.find('|'), 9 * page);
}

}  // namespace
}  // namespace tessarel::testing
