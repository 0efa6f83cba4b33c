/*
 * Drives the shell through a UI driver to check the About window that "Show More" opens, and how
 * the Guide and editor tabs hide and restore it and keep the guide's page. The fixture finds the
 * About window by its title and counts it as shown only while it is active, which lets the tab
 * tests tell a hidden window from a closed one.
 */
#include "shell_fixture.h"

namespace tessarel::testing {
namespace {

struct ShellAbout : ShellTest {
    bool about_shown() {
        ImGuiWindow* w = driver.window("Tessarel");
        return w && w->Active;
    }
    // Follows the menu path, then runs one more frame so that the window opened by the last click
    // is laid out before it is checked.
    void show_more() {
        ASSERT_TRUE(driver.click("About"));
        ASSERT_TRUE(driver.click("Version"));
        ASSERT_TRUE(driver.click("Show More"));
        driver.run_frame();
    }
};

TEST_F(ShellAbout, ShowMoreOpensTheWindowAtTheCentreOfTheFreeArea) {
    EXPECT_FALSE(about_shown());
    show_more();
    EXPECT_TRUE(app->editor.about_open);
    ASSERT_TRUE(about_shown());
    const ImGuiWindow* about = driver.window("Tessarel");
    const ImGuiWindow* central = driver.window(central_panel_name);
    ASSERT_NE(central, nullptr);
    EXPECT_NEAR(about->Rect().GetCenter().x, central->Rect().GetCenter().x, 1.0f);
    EXPECT_NEAR(about->Rect().GetCenter().y, central->Rect().GetCenter().y, 1.0f);
    // Choosing it again while open keeps it open.
    show_more();
    EXPECT_TRUE(about_shown());
}

TEST_F(ShellAbout, GuideTabHidesTheOpenWindowAndTheEditorTabBringsItBack) {
    show_more();
    ASSERT_TRUE(about_shown());
    ASSERT_TRUE(driver.click("ℹ Guide"));
    driver.run_frame();
    EXPECT_FALSE(about_shown());
    // Hidden by the Guide tab, yet the editor still records it as open, so returning to the editor
    // shows it again.
    EXPECT_TRUE(app->editor.about_open);
    EXPECT_TRUE(driver.has("About Quillary", "##guide_side_panel"));
    ASSERT_TRUE(driver.click("📝 Quillary"));
    driver.run_frame();
    EXPECT_TRUE(about_shown());
}

TEST_F(ShellAbout, GuideKeepsItsPageWhileTheEditorIsShown) {
    ASSERT_TRUE(driver.click("ℹ Guide"));
    ASSERT_TRUE(driver.click("How to Edit"));
    ASSERT_TRUE(driver.click("📝 Quillary"));
    ASSERT_TRUE(driver.click("ℹ Guide"));
    // The page survives the switch away and back without being reset.
    EXPECT_EQ(app->guide.page, GuidePage::HowToEdit);
}

}  // namespace
}  // namespace tessarel::testing
