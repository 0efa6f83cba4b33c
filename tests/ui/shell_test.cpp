/*
 * Drives the whole shell through its headless driver to check the tab bar, the F11 fullscreen key
 * and the theme switch, and checks the theme colours and the clear colour without running any
 * frames. Tests read results from app state, from the items the driver recorded, or, for tab
 * selection, straight from the draw list of the tab bar's window, since selection shows only as a
 * fill. Frame::requested_fullscreen is how the shell asks the runner for a fullscreen change, so
 * tests that watch it put their own loop around shell_update into driver.draw.
 */
#include "shell_fixture.h"

#include "ui/theme.h"

#include <algorithm>
#include <cmath>

namespace tessarel::testing {
namespace {

// Whether the tab is drawn selected: the fill of a selected entry lies under its label.
bool drawn_selected(const Driver& driver, std::string_view tab) {
    // Finds the label's record and then its window; if either is missing, the tab counts as not
    // selected.
    const ItemRecord* item = driver.find(tab);
    if (item == nullptr) return false;
    ImGuiWindow* bar = driver.window(item->window_name);
    if (bar == nullptr) return false;
    // The header colour packed from the current style, which is the exact value the vertices of a
    // filled entry carry.
    const ImU32 fill = ImGui::GetColorU32(ImGuiCol_Header);
    const ImDrawList& list = *bar->DrawList;
    // Each filled rectangle is one quad: four vertices of the one colour.
    for (int v = 0; v + 3 < list.VtxBuffer.Size; ++v) {
        if (list.VtxBuffer[v].col != fill) continue;
        ImRect quad(list.VtxBuffer[v].pos, list.VtxBuffer[v].pos);
        for (int k = 1; k < 4; ++k) quad.Add(list.VtxBuffer[v + k].pos);
        // Any four vertices that start at a header-coloured one and whose bounds hold the label's
        // centre count as the selected fill.
        if (quad.Contains(item->rect.GetCenter())) return true;
    }
    return false;
}

TEST_F(ShellTest, StartsOnTheEditorTab) {
    EXPECT_EQ(app->tab, ShellTab::Editor);
    EXPECT_EQ(app->guide.page, GuidePage::About);
    EXPECT_TRUE(driver.has("📝 Quillary"));
    EXPECT_TRUE(driver.has("ℹ Guide"));
    EXPECT_TRUE(driver.has("File", menu_panel_name));
    EXPECT_TRUE(drawn_selected(driver, "📝 Quillary"));
    EXPECT_FALSE(drawn_selected(driver, "ℹ Guide"));
}

TEST_F(ShellTest, TabsSwitchInTheSameFrameAndKeepTheEditorAsItWas) {
    editor().project.resolution = 3;
    editor().show_preview = true;
    editor().project.working_name.title = "Alpha";
    // Lets the panels finish moving so the tab positions found below are final.
    settle();

    // The click frame itself already runs the guide instead of the editor.
    const ItemRecord* guide_tab = driver.find("ℹ Guide");
    ASSERT_NE(guide_tab, nullptr);
    driver.move_mouse(guide_tab->rect.GetCenter());
    // The button goes down and up with no separate run_frame call, and the state is checked at
    // once.
    driver.mouse_button(true);
    driver.mouse_button(false);
    EXPECT_EQ(app->tab, ShellTab::Guide);
    EXPECT_FALSE(driver.has("File", menu_panel_name));

    // Clicking the selected tab changes nothing.
    ASSERT_TRUE(driver.click("ℹ Guide"));
    EXPECT_EQ(app->tab, ShellTab::Guide);

    driver.move_mouse(ImVec2(600.0f, 500.0f));  // away from the tabs, so neither is drawn hovered
    EXPECT_TRUE(drawn_selected(driver, "ℹ Guide"));
    EXPECT_FALSE(drawn_selected(driver, "📝 Quillary"));

    ASSERT_TRUE(driver.click("📝 Quillary"));
    EXPECT_EQ(app->tab, ShellTab::Editor);
    EXPECT_TRUE(driver.has("File", menu_panel_name));
    // The editor's state survives the round trip, so switching tabs does not rebuild it.
    EXPECT_EQ(editor().project.resolution, 3u);
    EXPECT_TRUE(editor().show_preview);
    EXPECT_EQ(editor().project.working_name.title, "Alpha");
}

struct FullscreenCase {
    const char* name;
    ImGuiKeyChord mods;
    bool toggles;
};

class FullscreenKey : public ShellTest, public ::testing::WithParamInterface<FullscreenCase> {};

TEST_P(FullscreenKey, F11TogglesUnlessCtrlOrCommandIsHeld) {
    const FullscreenCase& c = GetParam();
    // Each modifier case is tried once from windowed and once from fullscreen; a toggle must ask
    // for the opposite of the current state.
    for (bool state : {false, true}) {
        frame.fullscreen = state;
        std::optional<bool> requested;
        driver.draw = [&] {
            // The request is cleared every frame, so it is copied out; otherwise a later frame of
            // the key press would wipe it before the check.
            frame.requested_fullscreen.reset();
            shell_update(*app, frame);
            if (frame.requested_fullscreen) requested = frame.requested_fullscreen;
        };
        driver.press_key(ImGuiKey_F11, c.mods);
        if (c.toggles) {
            ASSERT_TRUE(requested.has_value());
            EXPECT_EQ(*requested, !state);
        } else {
            EXPECT_FALSE(requested.has_value());
        }
    }
}

// Shift and Alt leave the toggle working, while Ctrl and Super stop it; each instance takes its
// name from its case.
INSTANTIATE_TEST_SUITE_P(Modifiers, FullscreenKey,
                         ::testing::Values(FullscreenCase{"plain", 0, true},
                                           FullscreenCase{"shift", ImGuiMod_Shift, true},
                                           FullscreenCase{"alt", ImGuiMod_Alt, true},
                                           FullscreenCase{"ctrl", ImGuiMod_Ctrl, false},
                                           FullscreenCase{"command", ImGuiMod_Super, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, F11TwiceReturnsToTheFormerState) {
    driver.draw = [&] {
        shell_update(*app, frame);
        if (frame.requested_fullscreen) {
            // Applies the request as the runner would, so the second press sees the new state.
            frame.fullscreen = *frame.requested_fullscreen;  // the runner obeys
            frame.requested_fullscreen.reset();
        }
    };
    driver.press_key(ImGuiKey_F11);
    EXPECT_TRUE(frame.fullscreen);
    driver.press_key(ImGuiKey_F11);
    EXPECT_FALSE(frame.fullscreen);
}

TEST_F(ShellTest, ThemeSwitchFlipsTheWholeInterfaceAndItsHoverText) {
    ASSERT_TRUE(is_dark_theme());
    const ItemRecord* sun = driver.find("☀");
    ASSERT_NE(sun, nullptr);
    // Hovering for a second lets the tooltip appear as drawn text that the driver can search.
    driver.hover(sun->rect.GetCenter(), 1.0f);
    EXPECT_NE(driver.drawn_text().find("Switch to light mode"), std::string::npos);
    ASSERT_TRUE(driver.click("☀"));
    EXPECT_FALSE(is_dark_theme());
    // One more frame so that the button is drawn with its new glyph.
    driver.run_frame();
    ASSERT_TRUE(driver.has("🌙"));
    ASSERT_TRUE(driver.click("🌙"));
    EXPECT_TRUE(is_dark_theme());
}

// WCAG relative luminance and contrast ratio of opaque colours.
double luminance(const ImVec4& c) {
    // Turns an sRGB channel into linear light; channels at or below 0.04045 use the straight
    // segment.
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.x) + 0.7152 * linear(c.y) + 0.0722 * linear(c.z);
}
double contrast(const ImVec4& a, const ImVec4& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance over the darker, each plus 0.05: white on black gives 1.05 / 0.05 =
    // 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// A colour with its alpha laid over an opaque one.
ImVec4 over(const ImVec4& top, const ImVec4& under) {
    const float a = top.w;
    // A straight alpha blend of each channel, with an opaque result: white at a = 0.5 over black
    // gives 0.5 in every channel.
    return ImVec4(top.x * a + under.x * (1 - a), top.y * a + under.y * (1 - a), top.z * a + under.z * (1 - a), 1.0f);
}

// Tick boxes, radio buttons and text fields show their outline at 3:1 or more against every
// background they sit on, and the tick and the radio dot against the box, in both themes.
TEST(Theme, ControlOutlinesStandOutInBothThemes) {
    for (bool dark : {true, false}) {
        ImGuiStyle style;
        set_dark_theme(style, dark);
        ASSERT_EQ(is_dark_theme(style), dark);
        const ImVec4* c = style.Colors;
        EXPECT_GE(style.FrameBorderSize, 1.0f) << dark;
        // The window fill made opaque serves as the base under every other background, since a
        // translucent base has nothing under it to measure against.
        const ImVec4 window = ImVec4(c[ImGuiCol_WindowBg].x, c[ImGuiCol_WindowBg].y, c[ImGuiCol_WindowBg].z, 1.0f);
        for (ImGuiCol background : {ImGuiCol_WindowBg, ImGuiCol_PopupBg, ImGuiCol_MenuBarBg, ImGuiCol_ChildBg}) {
            const ImVec4 under = over(c[background], window);
            // The border is blended over the background first, as it is drawn, and then compared
            // with it.
            EXPECT_GE(contrast(over(c[ImGuiCol_Border], under), under), 3.0) << dark << " " << background;
            const ImVec4 box = over(c[ImGuiCol_FrameBg], under);
            // The check mark is measured against the frame fill as it looks over this background.
            EXPECT_GE(contrast(over(c[ImGuiCol_CheckMark], box), box), 3.0) << dark << " " << background;
        }
    }
}

TEST(ShellClearColor, IsThePanelFillInWholeEightBitSteps) {
    ImGuiStyle style;
    style.Colors[ImGuiCol_WindowBg] = ImVec4(0.1f, 0.5f, 1.0f, 0.94f);
    // Each channel is rounded to the nearest of 255 steps, alpha included: 0.1 × 255 = 25.5 gives
    // 26, 0.5 × 255 = 127.5 gives 128, and 0.94 × 255 = 239.7 gives 240.
    const auto colour = shell_clear_color(style);
    EXPECT_FLOAT_EQ(colour[0], 26.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour[1], 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(colour[2], 1.0f);
    EXPECT_FLOAT_EQ(colour[3], 240.0f / 255.0f);
}

}  // namespace
}  // namespace tessarel::testing
