/*
 * Tests of the editor's note lists: adding a note to each list, the up and delete buttons on each
 * row, the field's size beside its controls, the grey hint, UTF-8 text surviving an edit, and one
 * list shown twice. `lists_in_order` gives an accessor for each list, and its index k matches the
 * k-th "Add a note" button, so a test can build an expected project and compare it whole. The
 * fixture helpers find note fields in drawing order and the controls beside a given field. After a
 * test changes the project directly, it runs a frame before looking for fields, so the editor is
 * drawn from the new data.
 */
#include "sections_fixture.h"

#include "sections/item_list.h"
#include "sections/list_requests.h"

#include <functional>

namespace tessarel::testing {
namespace {

using ListOf = std::function<Notes&(Project&)>;

// `name` labels the failing case in traces. `list` returns a reference into whichever Project it
// is given, so one case can change both an expected copy and the live project.
struct ListCase {
    const char* name;
    ListOf list;
};

// Every note list of the built sections, in drawing order at level 4 with
// one key reference and one cited paper (whose source details are lists too).
const std::vector<ListCase>& lists_in_order() {
    // This is built once. Each accessor indexes `references[0]`, which exists only because the
    // fixture pushes one key reference and one cited paper. Indices 5 and 18 are used directly by
    // the source-details test.
    static const std::vector<ListCase> all{
        {"alternative titles", [](Project& p) -> Notes& { return p.working_name.notes; }},
        {"introduction", [](Project& p) -> Notes& { return p.idea.introduction; }},
        {"main idea", [](Project& p) -> Notes& { return p.idea.main_idea; }},
        {"abstract", [](Project& p) -> Notes& { return p.idea.abstract; }},
        {"short description", [](Project& p) -> Notes& { return p.idea.short_description; }},
        {"key reference details",
         [](Project& p) -> Notes& { return p.idea.key_references.references[0].source_details; }},
        {"partner tasks", [](Project& p) -> Notes& { return p.scope.partner_tasks; }},
        {"objectives", [](Project& p) -> Notes& { return p.scope.objectives; }},
        {"activities", [](Project& p) -> Notes& { return p.scope.activities; }},
        {"work plan", [](Project& p) -> Notes& { return p.scope.work_plan; }},
        {"tasks", [](Project& p) -> Notes& { return p.scope.tasks; }},
        {"scripting", [](Project& p) -> Notes& { return p.scripting.notes; }},
        {"preliminary results", [](Project& p) -> Notes& { return p.prelim_results.notes; }},
        {"methodology", [](Project& p) -> Notes& { return p.methodology.notes; }},
        {"results", [](Project& p) -> Notes& { return p.outcomes.results; }},
        {"impact", [](Project& p) -> Notes& { return p.outcomes.impact; }},
        {"dissemination", [](Project& p) -> Notes& { return p.outcomes.dissemination; }},
        {"literature", [](Project& p) -> Notes& { return p.literature.notes; }},
        {"cited paper details", [](Project& p) -> Notes& { return p.literature.references[0].source_details; }},
        {"existing resources", [](Project& p) -> Notes& { return p.resources.existing; }},
        {"additional resources", [](Project& p) -> Notes& { return p.resources.additional; }},
        {"personnel", [](Project& p) -> Notes& { return p.budget.personnel; }},
        {"facilities", [](Project& p) -> Notes& { return p.budget.facilities; }},
        {"materials", [](Project& p) -> Notes& { return p.budget.materials; }},
        {"workshops", [](Project& p) -> Notes& { return p.budget.workshops; }},
        {"overheads", [](Project& p) -> Notes& { return p.budget.overheads; }},
        {"miscellaneous", [](Project& p) -> Notes& { return p.budget.miscellaneous; }},
    };
    return all;
}

// Sets up the editor that `lists_in_order` describes: level 4, no dated sections, and one
// reference in each reference list.
class NoteListTest : public SectionsTest {
protected:
    NoteListTest() {
        without_dated_sections();
        // Without these two references, the two source-details lists would not be drawn and their
        // accessors would index an empty vector.
        project().idea.key_references.references.push_back(Reference{"Key paper", "", {}, true});
        project().literature.references.push_back(Reference{"Cited paper", "", {}, true});
        set_level(4);
    }

    // Only the texts are kept, so an order check ignores each note's tick and hint.
    std::vector<std::string> texts_of(const Notes& notes) {
        std::vector<std::string> out;
        for (const Note& n : notes) out.push_back(n.note);
        return out;
    }

    // The note fields of the editor in drawing order.
    std::vector<const ItemRecord*> fields() const { return editor_items("##note"); }

    // The control with that label in the row of the k-th note field.
    const ItemRecord* control(std::string_view label, std::size_t k) const {
        // This gives nullptr when k is past the last field or nothing with that label is beside
        // it, so tests can assert that a control is absent.
        const auto all = fields();
        return k < all.size() ? beside(label, all[k]->rect) : nullptr;
    }

    // It returns false rather than clicking nothing, so callers can ASSERT on it. The extra frame
    // lets the clicked request take effect before the caller reads the project.
    bool click_control(std::string_view label, std::size_t k) {
        const ItemRecord* item = control(label, k);
        if (!item) return false;
        driver.click_at(item->rect.GetCenter());
        driver.run_frame();
        return true;
    }

    // Puts the text cursor at the end of the k-th note field.
    void edit_field(std::size_t k) {
        // `at` throws on a bad k instead of reading past the end. Ctrl+End goes to the end of the
        // whole multi-line text, not just the clicked line.
        const ItemRecord* field = fields().at(k);
        driver.click_at(field->rect.GetCenter());
        driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    }

    // Clicks where nothing is, ending any edit.
    void click_away() {
        // This clicks 5 pixels inside the display's bottom-right corner, where no control is
        // drawn.
        driver.click_at(ImVec2(driver.io().DisplaySize.x - 5.0f, driver.io().DisplaySize.y - 5.0f));
        driver.run_frame();
    }
};

// The project grows with each click, so `expected` is copied from the current project every
// iteration. Comparing the whole Project shows that only list k gained the note, with empty text,
// hint "…" and the tick set.
TEST_F(NoteListTest, AddANoteUnderEachListAppendsATickedEmptyNoteToThatListOnly) {
    const auto& cases = lists_in_order();
    ASSERT_EQ(editor_items("Add a note").size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].name);
        Project expected = project();
        cases[k].list(expected).push_back(Note{"", "…", true});
        ASSERT_TRUE(click_editor("Add a note", k));
        EXPECT_EQ(project(), expected);
    }
    // Every new field shows the grey hint while it is empty.
    EXPECT_EQ(count_of(editor_text(), "{ … }"), cases.size());
}

TEST_F(NoteListTest, FirstRowHasNoUpButtonLaterRowsHaveOne) {
    project().methodology.notes = {Note{"a", "", true}, Note{"b", "", true}, Note{"c", "", true}};
    driver.run_frame();
    ASSERT_EQ(fields().size(), 3u);
    EXPECT_EQ(control("⬆", 0), nullptr);
    EXPECT_NE(control("⬆", 1), nullptr);
    EXPECT_NE(control("⬆", 2), nullptr);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NE(control("##tick", k), nullptr) << k;
        EXPECT_NE(control("🗑", k), nullptr) << k;
    }
    // Exactly two up buttons in the whole editor means no other list drew rows.
    EXPECT_EQ(editor_items("⬆").size(), 2u);
}

// Field 0 belongs to the preliminary results, so methodology note i is field i+1. Traced, "up" on
// field 2 gives b,a,c,d; deleting field 3 ("c") gives b,a,d; deleting field 1 ("b") gives a,d.
TEST_F(NoteListTest, UpSwapsWithTheRowAboveAndDeleteRemovesTheRowKeepingTheOrder) {
    Notes& notes = project().methodology.notes;
    notes = {Note{"a", "", true}, Note{"b", "", false}, Note{"c", "", true}, Note{"d", "", true}};
    project().prelim_results.notes = {Note{"other list", "", true}};
    driver.run_frame();
    const Notes other = project().prelim_results.notes;
    // prelim results come first in the editor: its one field is field 0.
    ASSERT_TRUE(click_control("⬆", 2));  // "b" of the methodology
    EXPECT_EQ(texts_of(notes), (std::vector<std::string>{"b", "a", "c", "d"}));
    // "b" was the one unticked note, so `visible` false at index 0 shows the flag moved with the
    // text.
    EXPECT_FALSE(notes[0].visible);         // the tick moves with its note
    ASSERT_TRUE(click_control("🗑", 3));  // "c"
    EXPECT_EQ(texts_of(notes), (std::vector<std::string>{"b", "a", "d"}));
    ASSERT_TRUE(click_control("🗑", 1));  // "b", the first row
    EXPECT_EQ(texts_of(notes), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(project().prelim_results.notes, other);
    // The first row has lost the up button that "a" had as a second row.
    driver.run_frame();
    EXPECT_EQ(control("⬆", 1), nullptr);
    EXPECT_NE(control("⬆", 2), nullptr);
}

// Two clicks cannot land in one frame through the mouse, so rows of a list
// that request both in the same drawing stand in for them.
TEST_F(NoteListTest, UpAndDeleteInOneFrameSwapFirstAndDeleteAfter) {
    // `up` and `del` are the row indices whose requests are set during one drawing, and `after` is
    // the expected order. The delete index applies to the list after the swap; for example, {3, 0}
    // swaps to a,b,d,c and then removes "a".
    struct Case {
        std::size_t up;
        std::size_t del;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {2, 2, {"a", "c", "d"}},  // deletes "b", which the swap moved to 2
        {2, 1, {"a", "b", "d"}},  // deletes "c", now at 1
        {3, 0, {"b", "d", "c"}},
        {1, 3, {"b", "a", "c"}},
    };
    // Each case starts from a fresh a,b,c,d, so the cases do not affect one another.
    for (const Case& c : cases) {
        std::vector<Reference> items;
        for (const char* title : {"a", "b", "c", "d"}) items.push_back(Reference{title, "", {}, false});
        std::vector<std::string> seen;
        driver.run_frame([&] {
            ImGui::Begin("list");
            edit_item_list(
                items, "row",
                [&](Reference& item, std::size_t i, ListRequests& requests) {
                    seen.push_back(item.title);                             // the list does not change while drawn
                    // Row 0 first requests a different delete. A later row that sets the request
                    // overwrites it, so only the last request of a drawing is carried out.
                    if (i == 0) requests.delete_request = (c.del + 1) % 4;  // replaced by the later click
                    if (i == c.up) requests.move_up_request = i;
                    if (i == c.del) requests.delete_request = i;
                },
                [](Reference&) {}, [](const Reference&) { return std::uint64_t{0}; }, nullptr);
            ImGui::End();
        });
        // Rows seen in their original order show that the swap and delete happen only after every
        // row has been drawn.
        EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
        std::vector<std::string> after;
        for (const Reference& item : items) after.push_back(item.title);
        EXPECT_EQ(after, c.after) << c.up << " " << c.del;
    }
}

// Indices 5 and 18 are the key reference's and the cited paper's details in `lists_in_order`. No
// other list has notes, so the new details note is field 0.
TEST_F(NoteListTest, SourceDetailsLabelOnlyWhileTheListHasRows) {
    for (std::size_t k : {std::size_t{5}, std::size_t{18}}) {  // key reference, then cited paper
        SCOPED_TRACE(k);
        Notes& details = lists_in_order()[k].list(project());
        EXPECT_EQ(count_of(editor_text(), "Source details:"), 0u);
        ASSERT_TRUE(click_editor("Add a note", k));
        driver.run_frame();
        EXPECT_EQ(details.size(), 1u);
        // The label sits between the link's label and the new row's hint, before the add button.
        EXPECT_TRUE(in_order(editor_text(), {"Link to reference/source:", "Source details:", "{ … }", "Add a note"}));
        EXPECT_EQ(count_of(editor_text(), "Source details:"), 1u);
        ASSERT_TRUE(click_control("🗑", 0));
        EXPECT_TRUE(details.empty());
        driver.run_frame();
        EXPECT_EQ(count_of(editor_text(), "Source details:"), 0u);
        // The button count is back to the full list, so removing the label did not take the list's
        // add button with it.
        EXPECT_EQ(editor_items("Add a note").size(), lists_in_order().size());
    }
}

TEST_F(NoteListTest, FieldIsAtLeastFourRowsHighAndFillsTheWidthTheControlsLeave) {
    project().idea.introduction = {Note{"one line", "", true},
                                   Note{"1\n2\n3\n4\n5\n6", "", true}};  // grows past four rows
    driver.run_frame();
    const auto all = fields();
    ASSERT_EQ(all.size(), 2u);
    ImGuiWindow* column = driver.child_window("##editor_column");
    ASSERT_NE(column, nullptr);
    const float line = ImGui::GetTextLineHeight();
    const float padding = 2.0f * ImGui::GetStyle().FramePadding.y;
    // The minimum is four text lines plus the frame's top and bottom padding. The six-line note
    // must grow to at least six lines.
    EXPECT_GE(all[0]->rect.GetHeight(), 4.0f * line + padding);
    EXPECT_GE(all[1]->rect.GetHeight(), 6.0f * line + padding);
    for (std::size_t k = 0; k < all.size(); ++k) {
        const ItemRecord* tick = control("##tick", k);
        const ItemRecord* bin = control("🗑", k);
        ASSERT_NE(tick, nullptr);
        ASSERT_NE(bin, nullptr);
        EXPECT_GT(all[k]->rect.Min.x, std::max(tick->rect.Max.x, bin->rect.Max.x));
        // The field starts right after the wider of the tick and bin, with at most two item
        // spacings (plus one pixel of rounding) between them.
        EXPECT_LT(all[k]->rect.Min.x - std::max(tick->rect.Max.x, bin->rect.Max.x),
                  2.0f * ImGui::GetStyle().ItemSpacing.x + 1.0f);
        // The field's right edge reaches the column's work area, so it takes all the width the
        // controls leave.
        EXPECT_NEAR(all[k]->rect.Max.x, column->WorkRect.Max.x, 1.0f);
        // The controls are stacked top-down inside the row.
        EXPECT_LT(tick->rect.Max.y, bin->rect.Min.y + 1.0f);
        EXPECT_LE(bin->rect.Max.y, all[k]->rect.Max.y + 1.0f);
    }
}

TEST_F(NoteListTest, HintShowsOnlyWhileTheTextIsEmpty) {
    project().methodology.notes = {Note{"", "…", true}, Note{"written", "…", true}, Note{"", "", true}};
    driver.run_frame();
    // Only the empty note with a hint shows "{ … }"; the written note shows its text instead.
    EXPECT_TRUE(in_order(editor_text(), {"Research Methodology", "{ … }", "{ written }", "Add a note"}));
    // A single "…" shows that the written note's hint is not drawn, and neither is anything for
    // the empty note whose hint is empty.
    EXPECT_EQ(count_of(editor_text(), "…"), 1u);
}

TEST_F(NoteListTest, AnyUtf8SurvivesFocusingAndEditingExceptForTheTypedCharacters) {
    const std::string texts[] = {
        "🗑😀",
        "team: \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB and \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80"
        "\x8D\xF0\x9F\x91\xA7",                                                           // ZWJ sequences
        "cafe\xCC\x81 n\xCC\x83o \xE1\xB8\x8B\xCC\xA3",                                   // combining marks
        "line one 🗑\nline two ☑ – … ⬆ ℹ\n\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",  // lines and a flag
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        project().methodology.notes = {Note{text, "", true}};
        driver.run_frame();
        const std::size_t k = fields().size() - 1;  // the methodology's is the last field
        edit_field(k);
        // Several frames let the focus settle, so any rewrite on activation would show before the
        // check.
        driver.run_frames(3);
        EXPECT_EQ(project().methodology.notes[0].note, text);  // focusing alone changes nothing
        driver.type("x😀é");
        EXPECT_EQ(project().methodology.notes[0].note, text + "x😀é");
        // Ending the edit must keep the text and must not add or drop notes.
        click_away();
        EXPECT_EQ(project().methodology.notes[0].note, text + "x😀é");
        EXPECT_EQ(project().methodology.notes.size(), 1u);
    }
}

// A second MainIdea entry in `index_list` draws the main idea twice, and both copies edit the same
// Notes.
TEST_F(NoteListTest, TypingIntoOneCopyOfAListNamedTwiceChangesTheNoteOnce) {
    Idea& idea = project().idea;
    idea.index_list.push_back({SegmentVariety::idea(IdeaPart::MainIdea), 1});
    idea.main_idea = {Note{"base", "", true}};
    driver.run_frame();
    ASSERT_EQ(count_of(editor_text(), "Main idea of the project, research hypothesis:"), 2u);
    ASSERT_EQ(count_of(editor_text(), "{ base }"), 2u);
    const auto all = fields();
    ASSERT_EQ(all.size(), 2u);
    edit_field(1);  // the second copy
    driver.type("Z");
    driver.run_frames(3);
    // The single note gains one "Z", not one per copy.
    EXPECT_EQ(idea.main_idea[0].note, "baseZ");
    click_away();
    EXPECT_EQ(idea.main_idea.size(), 1u);
    EXPECT_EQ(idea.main_idea[0].note, "baseZ");
    EXPECT_EQ(count_of(editor_text(), "{ baseZ }"), 2u);

    // Either copy's "Add a note" appends once, to the one list.
    // Alternative titles, introduction, main idea, abstract, short description,
    // the key reference's details, then the second main idea.
    const std::size_t second_main = 6;
    ASSERT_TRUE(click_editor("Add a note", second_main));
    EXPECT_EQ(idea.main_idea.size(), 2u);
    // A neighbouring list stays empty, so the click at index 6 reached the second main idea copy
    // and appended to the main idea only.
    EXPECT_EQ(idea.short_description.size(), 0u);
}

}  // namespace
}  // namespace tessarel::testing
