/*
 * Drives the editor's collapsible section blocks through the shared sections fixture and checks
 * several behaviours. An emptied title falls back to the default in the header and the preview
 * while the stored text stays empty. Rename rows appear only with edit_section_titles set. The
 * tick box and the title toggle flip one flag. Info buttons change nothing. The Key References "+"
 * appends even while closed. A closed block keeps its state by a fixed identifier across renames
 * and a replaced project. The last test draws section_block alone to show that its header and body
 * give controls of one label separate identifiers.
 */
#include "sections_fixture.h"

#include "sections/section_block.h"

#include <algorithm>
#include <functional>

namespace tessarel::testing {
namespace {

// Ties a block's default title to accessors returning references into a Project, so a test can
// both read and assign that block's title and tick flag.
struct Block {
    std::string_view default_title;
    std::function<std::string&(Project&)> title;
    std::function<bool&(Project&)> visible;
};

// Every built block with a rename row, in the fresh index order.
const std::vector<Block>& blocks() {
    // Built once; the order is the editor's order, which tests rely on when they take the first of
    // several same-named items.
    static const std::vector<Block> all{
        {"Idea", [](Project& p) -> std::string& { return p.idea.title; },
         [](Project& p) -> bool& { return p.idea.visible; }},
        {"Key References", [](Project& p) -> std::string& { return p.idea.key_references.title; },
         [](Project& p) -> bool& { return p.idea.key_references.visible; }},
        {"Project Scope: Objectives and Planned Activities", [](Project& p) -> std::string& { return p.scope.title; },
         [](Project& p) -> bool& { return p.scope.visible; }},
        {"Who Will Write The Project Proposal", [](Project& p) -> std::string& { return p.scripting.title; },
         [](Project& p) -> bool& { return p.scripting.visible; }},
        {"Preliminary Results", [](Project& p) -> std::string& { return p.prelim_results.title; },
         [](Project& p) -> bool& { return p.prelim_results.visible; }},
        {"Research Methodology", [](Project& p) -> std::string& { return p.methodology.title; },
         [](Project& p) -> bool& { return p.methodology.visible; }},
        {"Expected Results, Impact and Dissemination", [](Project& p) -> std::string& { return p.outcomes.title; },
         [](Project& p) -> bool& { return p.outcomes.visible; }},
        {"Literature Survey", [](Project& p) -> std::string& { return p.literature.title; },
         [](Project& p) -> bool& { return p.literature.visible; }},
        {"Resources", [](Project& p) -> std::string& { return p.resources.title; },
         [](Project& p) -> bool& { return p.resources.visible; }},
        {"Budget Estimates", [](Project& p) -> std::string& { return p.budget.title; },
         [](Project& p) -> bool& { return p.budget.visible; }},
    };
    return all;
}

// The label the editor draws as the first body line of each renamable block.
constexpr std::string_view rename_label = "You can rename this section:";

class SectionBlocksTest : public SectionsTest {
protected:
    // Each test starts at level 4 with the dated sections taken out.
    SectionBlocksTest() {
        without_dated_sections();
        set_level(4);
    }
};

TEST_F(SectionBlocksTest, EmptiedTitlesShowTheDefaultInHeaderAndPreviewAndStayEmpty) {
    // Ticked sections all show in the preview, so each default heading can be looked for there.
    tick_all_sections();
    for (const Block& b : blocks()) b.title(project()) = "";
    show_preview();
    const std::vector<std::string> preview = text_lines(preview_text());
    for (const Block& b : blocks()) {
        SCOPED_TRACE(b.default_title);
        EXPECT_NE(editor_item(b.default_title), nullptr);  // the header's title toggle
        // The default title appears exactly once among the preview lines, as the block's heading.
        EXPECT_EQ(std::count(preview.begin(), preview.end(), std::string(b.default_title)), 1);
        // Drawing the fallback must not write the default back into the project.
        EXPECT_EQ(b.title(project()), "");
    }
    // Typing a title again shows it in place of the default.
    for (const Block& b : blocks()) b.title(project()) = "Mine: " + std::string(b.default_title);
    driver.run_frames(2);
    for (const Block& b : blocks()) {
        // Once a title is typed, nothing labelled with the default remains in the editor.
        EXPECT_EQ(editor_item(b.default_title), nullptr) << b.default_title;
        EXPECT_NE(editor_item("Mine: " + std::string(b.default_title)), nullptr) << b.default_title;
    }
}

// A title is the user's text, shown whole: "##" means nothing to the header.
TEST_F(SectionBlocksTest, TitlesHoldingHashesShowWholeInTheHeader) {
    // In Dear ImGui, "##" in a label normally hides the rest of the text; these titles check that
    // the header shows the user's text whole, including a title that is only "##".
    const char* titles[] = {"C## and F## notes", "##", "100% ###done"};
    for (const char* title : titles) {
        project().idea.title = title;
        driver.run_frames(2);
        const std::vector<std::string> lines = text_lines(driver.drawn_text(central_panel_name));
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.find(title) != std::string::npos; }),
                  lines.end())
            << title;
        // The toggle is as wide as the text, so the info button stays beside it.
        const ItemRecord* toggle = driver.find(title, central_panel_name);
        ASSERT_NE(toggle, nullptr) << title;
        // A toggle sized to its text stays well under 400 wide; one spanning the row would not.
        EXPECT_LT(toggle->rect.GetWidth(), 400.0f) << title;
    }
}

TEST_F(SectionBlocksTest, RenameFieldEditsTheStoredTitleAndAnEmptiedOneFallsBack) {
    editor().edit_section_titles = true;
    show_preview();
    project().idea.visible = true;
    driver.run_frames(2);
    const ItemRecord* field = editor_item("##rename", 0);  // the idea's, the first block with one
    ASSERT_NE(field, nullptr);
    // Clicking focuses the field, then Ctrl+A and Delete clear its whole text.
    driver.click_at(field->rect.GetCenter());
    driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_Delete);
    // The edit reaches the stored title during the key press itself, before another frame is run.
    EXPECT_EQ(project().idea.title, "");
    // Runs a frame so the header and preview redraw from the emptied title.
    driver.run_frame();
    EXPECT_NE(editor_item("Idea"), nullptr);
    EXPECT_NE(text_lines(preview_text()).front().find("Idea"), std::string::npos);
    EXPECT_TRUE(in_order(editor_text(), {"Idea", rename_label, "{ Name this section }"}));  // the hint

    // The field keeps focus after being emptied, so typing continues in it.
    driver.type("Vision");
    EXPECT_EQ(project().idea.title, "Vision");
    driver.run_frame();
    EXPECT_NE(editor_item("Vision"), nullptr);
    EXPECT_EQ(text_lines(preview_text()).front(), "Vision");
}

TEST_F(SectionBlocksTest, RenameRowsOnlyWithTheFlagAndTheKeyReferencesOneBelowTheIdeas) {
    const std::string off = editor_text();
    // With the flag off, neither the label nor any rename field is drawn.
    EXPECT_EQ(off.find(rename_label), std::string::npos);
    EXPECT_EQ(editor_items("##rename").size(), 0u);

    editor().edit_section_titles = true;
    driver.run_frames(2);
    const std::vector<std::string> lines = text_lines(editor_text());
    // The first line of every body is its rename label; none under the working name.
    for (const Block& b : blocks()) {
        SCOPED_TRACE(b.default_title);
        auto header = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(b.default_title) != std::string::npos;
        });
        ASSERT_NE(header, lines.end());
        // Checked first so that reading header[1] stays inside the vector.
        ASSERT_NE(header + 1, lines.end());
        EXPECT_EQ(header[1], rename_label);
    }
    // One rename field per block, ten in all.
    EXPECT_EQ(editor_items("##rename").size(), blocks().size());
    EXPECT_TRUE(in_order(editor_text(), {"Project Title", "Working name:", "Idea", rename_label, "{ Idea }",
                                         "Introduction", "Key References", rename_label, "{ Key References }"}));
    auto working_name = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Project Title") != std::string::npos;
    });
    ASSERT_NE(working_name, lines.end());
    // The working name has no rename row: the line after its header is its own "Working name:"
    // prompt.
    EXPECT_EQ(working_name[1], "Working name:");
}

TEST_F(SectionBlocksTest, WorkingNameHeaderReadsProjectTitleWhateverTheNameAndFlag) {
    // Four runs, one for each name and flag pair; the header must read "Project Title" in every
    // one.
    for (const char* name : {"", "Tessarel Grant"}) {
        for (bool flag : {false, true}) {
            project().working_name.title = name;
            editor().edit_section_titles = flag;
            driver.run_frames(2);
            EXPECT_NE(editor_item("Project Title"), nullptr) << name << flag;
            const std::vector<std::string> lines = text_lines(editor_text());
            ASSERT_GE(lines.size(), 2u);
            EXPECT_NE(lines[0].find("Project Title"), std::string::npos);
            EXPECT_EQ(lines[1], "Working name:");
        }
    }
}

TEST_F(SectionBlocksTest, TickBoxAndTitleToggleFlipTheSameFlag) {
    std::vector<Block> rows = blocks();
    // The working-name row has no title accessor; only its visible flag is used in the loop.
    rows.push_back({"Project Title", nullptr, [](Project& p) -> bool& { return p.working_name.visible; }});
    for (const Block& b : rows) {
        SCOPED_TRACE(b.default_title);
        bool& visible = b.visible(project());
        // The fixture leaves every section unticked, so each toggle starts from false.
        ASSERT_FALSE(visible);
        ASSERT_TRUE(click_editor(b.default_title));  // the title toggle
        EXPECT_TRUE(visible);
        const ItemRecord* tick = header_tick(b.default_title);
        ASSERT_NE(tick, nullptr);
        EXPECT_TRUE(tick->flags & ImGuiItemStatusFlags_Checked);  // the box shows it too
        driver.click_at(tick->rect.GetCenter());
        // A frame is run so that the next lookup reads the tick box's redrawn checked state.
        driver.run_frame();
        EXPECT_FALSE(visible);
        EXPECT_FALSE(header_tick(b.default_title)->flags & ImGuiItemStatusFlags_Checked);
        // No frame is run before the check: the click alone sets the flag.
        driver.click_at(header_tick(b.default_title)->rect.GetCenter());
        EXPECT_TRUE(visible);
        ASSERT_TRUE(click_editor(b.default_title));
        EXPECT_FALSE(visible);
    }
}

TEST_F(SectionBlocksTest, InfoButtonsChangeNothingWhenClicked) {
    const Project before = project();
    const std::size_t infos = editor_items("ℹ").size();
    // At least one info button per section is expected.
    ASSERT_GE(infos, 9u);
    for (std::size_t k = 0; k < infos; ++k) ASSERT_TRUE(click_editor("ℹ", k));
    // Comparing whole projects catches a change to any field.
    EXPECT_EQ(project(), before);
}

TEST_F(SectionBlocksTest, KeyReferencesPlusAppendsAnEmptyUntickedReferenceAlsoWhileClosed) {
    References& refs = project().idea.key_references;
    refs.references.push_back(Reference{"first", "https://a.example", {}, true});
    driver.run_frame();
    // Clicking the arrow closes the block, so its body text is gone.
    ASSERT_TRUE(click_arrow("Key References"));
    EXPECT_EQ(editor_text().find("Suggest a very short list of key references:"), std::string::npos);

    // The header's "+" is drawn while the body is closed, which makes it the first "+" in the
    // editor.
    ASSERT_TRUE(click_editor("+", 0));  // the header's "+", the first in the editor
    ASSERT_EQ(refs.references.size(), 2u);
    EXPECT_EQ(refs.references[0].title, "first");
    // The appended reference is a default Reference, so it is unticked, as the next line checks.
    EXPECT_EQ(refs.references[1], Reference{});
    EXPECT_FALSE(refs.references[1].visible);
    EXPECT_EQ(editor_text().find("Suggest a very short list of key references:"), std::string::npos);

    ASSERT_TRUE(click_arrow("Key References"));
    // Reopened, the body shows one title field per reference, the new one with its hint.
    EXPECT_EQ(editor_items("##title").size(), 2u);
    EXPECT_TRUE(
        in_order(editor_text(), {"Suggest a very short list of key references:", "{ first }", "{ Reference title }"}));
}

TEST_F(SectionBlocksTest, ClosedBlockDrawsNoBodyAndKeepsItsStateUntilReopened) {
    project().methodology.notes.push_back(Note{"method note", "", true});
    project().methodology.title = "My methods";
    editor().edit_section_titles = true;
    driver.run_frame();
    const std::size_t fields = editor_items("##note").size();
    const std::size_t adds = editor_items("Add a note").size();
    // The header shows the custom title, so the arrow is found by "My methods".
    ASSERT_TRUE(click_arrow("My methods"));

    EXPECT_EQ(editor_text().find("method note"), std::string::npos);
    // Closing methodology removes exactly its one note field, its one "Add a note" button and its
    // one rename field.
    EXPECT_EQ(editor_items("##note").size(), fields - 1);
    EXPECT_EQ(editor_items("Add a note").size(), adds - 1);
    EXPECT_EQ(editor_items("##rename").size(), blocks().size() - 1);
    EXPECT_NE(editor_item("My methods"), nullptr);  // the header row stays
    EXPECT_TRUE(in_order(editor_text(), {"My methods", "Expected Results, Impact and Dissemination"}));

    // The state is the toolkit's, by the block's fixed identifier: it outlives
    // frames, renaming and a replaced project.
    driver.run_frames(5);
    project().methodology.title = "Renamed";
    driver.run_frames(2);
    EXPECT_EQ(editor_text().find("method note"), std::string::npos);
    // Replacing the project resets the level and brings back dated sections, so both are set again
    // for the new project.
    Project replaced = default_project();
    replaced.resolution = 4;
    replaced.methodology.notes.push_back(Note{"other note", "", true});
    project() = replaced;
    without_dated_sections();
    driver.run_frames(2);
    // The new project's note stays hidden, because the closed state belongs to the block, not to
    // the project.
    EXPECT_EQ(editor_text().find("other note"), std::string::npos);

    // The replaced project has the default title, so the arrow is found by that.
    ASSERT_TRUE(click_arrow("Research Methodology"));
    EXPECT_TRUE(in_order(editor_text(), {"Research Methodology", rename_label, "{ other note }", "Add a note"}));
    EXPECT_EQ(project().methodology.notes.size(), 1u);
}

// A control of one label in the header and in the body of one block: each
// has a scope of its own, so the two stay apart and a click on one is not
// taken by the other.
TEST(SectionBlockScopes, TheHeaderAndTheBodyKeepControlsOfOneLabelApart) {
    Driver driver;
    int header_clicks = 0;
    int body_clicks = 0;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(600.0f, 400.0f));
        ImGui::Begin("blocks");
        section_block(
            "collapsing_header_scopes", false, [&] { header_clicks += ImGui::Button("+") ? 1 : 0; },
            [&] { body_clicks += ImGui::Button("+") ? 1 : 0; });
        ImGui::End();
    };
    driver.run_frames(2);
    const auto pluses = driver.find_all("+", "blocks");
    ASSERT_EQ(pluses.size(), 2u);
    // Different identifiers mean the toolkit can tell the two buttons apart.
    EXPECT_NE(pluses[0]->id, pluses[1]->id);
    // The body is drawn below the header, so the lower button is the body's.
    const ImRect in_body = pluses[0]->rect.Min.y > pluses[1]->rect.Min.y ? pluses[0]->rect : pluses[1]->rect;
    driver.click_at(in_body.GetCenter());
    EXPECT_EQ(body_clicks, 1);
    EXPECT_EQ(header_clicks, 0);
}

}  // namespace
}  // namespace tessarel::testing
