/*
 * Drives the shell through the shared shell fixture: menus are opened, entries and bar controls
 * are clicked or dragged, and the test reads back the editor's flags, its project and whether a
 * menu is still open. A parameterised case checks which File and View entries close the menu.
 * Other cases cover how Escape closes menus and submenus, what New resets and what it keeps, the
 * About entry, and the layout and range of the bar's Preview toggle and details slider.
 */
#include "shell_fixture.h"

#include "model/defaults.h"

namespace tessarel::testing {
namespace {

using MenuBarTest = ShellTest;

// One menu entry and what choosing it should do: when closes is true, the menu is expected to be
// shut one frame after the click.
struct EntryCase {
    const char* menu;
    const char* entry;
    bool closes;
};

// Each EntryCase runs on its own fixture, so every entry starts from a freshly opened shell.
class MenuEntry : public ShellTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MenuEntry, ClosesTheMenuOnlyWhenItActsOnTheWholeProject) {
    const EntryCase& c = GetParam();
    open_menu(c.menu);
    ASSERT_TRUE(menu_open());
    ASSERT_TRUE(driver.click(c.entry, "##Menu")) << c.entry;
    // The menu is read one frame after the click, as in the Preview unticking further down.
    driver.run_frame();
    EXPECT_EQ(menu_open(), !c.closes) << c.entry;
}

// New, Open…, Save… and Preview close the menu. Making a snapshot and the View toggles leave it
// open.
INSTANTIATE_TEST_SUITE_P(Entries, MenuEntry,
                         ::testing::Values(EntryCase{"File", "New", true}, EntryCase{"File", "Open…", true},
                                           EntryCase{"File", "Make a snapshot", false},
                                           EntryCase{"File", "Save…", true}, EntryCase{"View", "Preview", true},
                                           EntryCase{"View", "Left", false}, EntryCase{"View", "Right", false},
                                           EntryCase{"View", "Show Controls", false},
                                           EntryCase{"View", "Edit Section Titles", false}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and '_'. Every other byte
                             // becomes '_', so "View" and "Edit Section Titles" give
                             // "View_Edit_Section_Titles". Each UTF-8 byte of "…" turns into its
                             // own '_'. The cast keeps bytes above 127 out of isalnum's negative
                             // range.
                             std::string name = std::string(info.param.menu) + "_" + info.param.entry;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The panel that appears on the other side must not take the focus, which would close the menu.
TEST_F(MenuBarTest, ViewMenuStaysOpenWhileTheShownPreviewChangesSides) {
    // The preview is shown first, so each side switch moves a panel that is on screen.
    editor().show_preview = true;
    settle();
    open_menu("View");
    // Both directions are tried, then the first side again.
    for (const char* side : {"Right", "Left", "Right"}) {
        ASSERT_TRUE(driver.click(side, "##Menu")) << side;
        settle();
        EXPECT_TRUE(menu_open()) << side;
        EXPECT_EQ(editor().preview_right, std::string_view(side) == "Right");
    }
    // The panel did appear on the right.
    ImGuiWindow* right = driver.window(preview_right_name);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->Active);
}

TEST_F(MenuBarTest, EscapeClosesTheOpenMenuAndItsSubmenu) {
    open_menu("View");
    ASSERT_TRUE(menu_open());
    driver.press_key(ImGuiKey_Escape);
    EXPECT_FALSE(menu_open());

    // A stored snapshot gives the Snapshots submenu something to list, and its popup opens under
    // "##Menu_01".
    editor().snapshots.push_back(editor().project);
    open_menu("File");
    open_submenu("Snapshots");
    ASSERT_TRUE(driver.popup_open("##Menu_01"));
    driver.press_key(ImGuiKey_Escape);
    EXPECT_FALSE(menu_open());

    // While a name is typed, Escape belongs to the field: the menu stays.
    open_menu("File");
    open_submenu("Snapshots");
    const ItemRecord* field = driver.find("##name", "##Menu");
    ASSERT_NE(field, nullptr);
    driver.click_at(field->rect.GetCenter());
    // The field must be the active item, so that the first Escape goes to it and not to the menu.
    ASSERT_EQ(driver.context()->ActiveId, field->id);
    driver.press_key(ImGuiKey_Escape);
    EXPECT_TRUE(menu_open());
    driver.press_key(ImGuiKey_Escape);  // the field has let go: now the menu closes
    EXPECT_FALSE(menu_open());
}

TEST_F(MenuBarTest, ViewEntriesSetTheirFlags) {
    open_menu("View");
    ASSERT_TRUE(driver.click("Right", "##Menu"));
    EXPECT_TRUE(editor().preview_right);
    ASSERT_TRUE(driver.click("Left", "##Menu"));
    EXPECT_FALSE(editor().preview_right);
    ASSERT_TRUE(driver.click("Edit Section Titles", "##Menu"));
    EXPECT_TRUE(editor().edit_section_titles);
    ASSERT_TRUE(driver.click("Show Controls", "##Menu"));
    EXPECT_FALSE(editor().show_controls);
    ASSERT_TRUE(driver.click("Preview", "##Menu"));
    EXPECT_TRUE(editor().show_preview);
    // Unticking closes the menu too.
    driver.run_frame();
    open_menu("View");
    ASSERT_TRUE(driver.click("Preview", "##Menu"));
    driver.run_frame();
    EXPECT_FALSE(editor().show_preview);
    EXPECT_FALSE(menu_open());
}

TEST_F(MenuBarTest, NewClosesThePreviewAndResetsTheProjectButKeepsSnapshots) {
    editor().show_preview = true;
    editor().edit_section_titles = true;
    // Every value set here differs from a fresh project's, so the checks below tell what New
    // resets from what it leaves alone.
    editor().project.resolution = 3;
    editor().project.working_name.title = "Alpha";
    editor().snapshots.push_back(editor().project);
    editor().open_requested = true;
    settle();

    open_menu("File");
    ASSERT_TRUE(driver.click("New", "##Menu"));
    EXPECT_FALSE(editor().show_preview);
    EXPECT_EQ(editor().project.resolution, 1u);
    EXPECT_TRUE(editor().project.working_name.title.empty());
    Project fresh = default_project();
    // Only the timeline's start moment is taken from the reset project. Everything else must equal
    // default_project().
    fresh.timeline.start.moment = editor().project.timeline.start.moment;
    EXPECT_EQ(editor().project, fresh);
    ASSERT_EQ(editor().snapshots.size(), 1u);
    EXPECT_EQ(editor().snapshots[0].working_name.title, "Alpha");
    EXPECT_TRUE(editor().open_requested);
    EXPECT_TRUE(editor().edit_section_titles);

    open_menu("File");
    open_submenu("Snapshots");
    // One restore entry is drawn, matching the single snapshot kept.
    EXPECT_EQ(driver.find_all("↺", "##Menu").size(), 1u);
}

TEST_F(MenuBarTest, ShowMoreOpensTheAboutWindowAndClosesTheMenu) {
    // In the second round the about window is already open, so choosing Show More again must keep
    // it open.
    for (int round = 0; round < 2; ++round) {
        open_menu("About");
        open_submenu("Version");
        // Read from the menus only: the about window, open in the second round, shows it too.
        EXPECT_NE(driver.drawn_text("##Menu").find("0.8.2"), std::string::npos);
        ASSERT_TRUE(driver.click("Show More", "##Menu"));
        driver.run_frame();
        EXPECT_TRUE(editor().about_open);  // and stays open when chosen again
        EXPECT_FALSE(menu_open());
    }
}

TEST_F(MenuBarTest, BarControlsReadPreviewDetailsSliderPlusFromLeftToRight) {
    const ItemRecord* preview = driver.find("👁 Preview", menu_panel_name);
    const ItemRecord* slider = driver.find("##details_level", menu_panel_name);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(slider, nullptr);
    EXPECT_LT(preview->rect.Max.x, slider->rect.Min.x);
    const std::string text = driver.drawn_text(menu_panel_name);
    // The texts are searched in the order they were drawn. rfind takes the last '+', the one after
    // the slider.
    const auto details = text.find("Details:");
    const auto dash = text.find("–");
    const auto plus = text.rfind('+');
    ASSERT_NE(details, std::string::npos);
    ASSERT_NE(dash, std::string::npos);
    ASSERT_NE(plus, std::string::npos);
    EXPECT_LT(details, dash);
    EXPECT_LT(dash, plus);
    // The row ends at the right edge of the bar, with the "+" whole and clear of the border.
    EXPECT_GT(slider->rect.Max.x, driver.io().DisplaySize.x - pt(40.0f));
    // The '+' is placed one item spacing after the slider's right edge, and its text width gives
    // where it ends.
    const float plus_end = slider->rect.Max.x + ImGui::GetStyle().ItemSpacing.x + ImGui::CalcTextSize("+").x;
    EXPECT_LE(plus_end, driver.io().DisplaySize.x - pt(4.0f));
}

TEST_F(MenuBarTest, PreviewToggleOfTheBarFlipsThePreview) {
    ASSERT_TRUE(driver.click("👁 Preview", menu_panel_name));
    EXPECT_TRUE(editor().show_preview);
    ASSERT_TRUE(driver.click("👁 Preview", menu_panel_name));
    EXPECT_FALSE(editor().show_preview);
}

TEST_F(MenuBarTest, SliderStaysWithinOneToFour) {
    const ItemRecord* slider = driver.find("##details_level", menu_panel_name);
    ASSERT_NE(slider, nullptr);
    const ImRect rail = slider->rect;
    const float y = rail.GetCenter().y;
    // The drag runs from the rail's left edge to 400 past its right edge and must stop at 4. The
    // drag back the other way must stop at 1.
    driver.drag(ImVec2(rail.Min.x + 2.0f, y), ImVec2(rail.Max.x + 400.0f, y));
    EXPECT_EQ(editor().project.resolution, 4u);
    driver.drag(ImVec2(rail.Max.x - 2.0f, y), ImVec2(rail.Min.x - 400.0f, y));
    EXPECT_EQ(editor().project.resolution, 1u);
    // Moving to the right raises the level step by step.
    driver.drag(ImVec2(rail.Min.x + 2.0f, y), ImVec2(rail.Min.x + rail.GetWidth() * 0.5f, y));
    EXPECT_TRUE(editor().project.resolution == 2u || editor().project.resolution == 3u);
}

TEST_F(MenuBarTest, HiddenControlsLeaveTheBarEmptyAndTheLevelAsItWas) {
    // Level 2 is set first, so the check can show that hiding the controls leaves the level
    // unchanged.
    editor().project.resolution = 2;
    editor().show_controls = false;
    driver.run_frame();
    EXPECT_FALSE(driver.has("👁 Preview", menu_panel_name));
    EXPECT_FALSE(driver.has("##details_level", menu_panel_name));
    EXPECT_EQ(driver.drawn_text(menu_panel_name).find("Details:"), std::string::npos);
    EXPECT_EQ(editor().project.resolution, 2u);
}

}  // namespace
}  // namespace tessarel::testing
