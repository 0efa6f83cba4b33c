/*
 * Tests the about window by drawing it each frame through the driver, with the open flag,
 * recording services and a fixed free area. The fixture's services store every URL they are asked
 * to open in opened, so a click can be checked without leaving the test. The tests cover several
 * things: whether the window shows at all, its default inner size, the order and spacing of its
 * lines, and re-centring after a drag or resize. They also check the close button and the link
 * with its tooltip.
 */
#include "driver.h"

#include "guide/about_window.h"
#include "guide/brand.h"
#include "ui/zoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

// The free area given to show_about_window; free_centre is its midpoint ((100 + 900) / 2 = 500,
// (50 + 700) / 2 = 375), which expect_centred checks against.
const ImVec2 free_min(100.0f, 50.0f);
const ImVec2 free_max(900.0f, 700.0f);
const ImVec2 free_centre(500.0f, 375.0f);

struct AboutWindow : ::testing::Test {
    AboutWindow() {
        // Records each address instead of opening it, so the link test can expect exactly one call
        // with the shown address.
        services.open_url = [this](std::string_view url) { opened.emplace_back(url); };
        driver.draw = [this] { show_about_window(open, services, free_min, free_max); };
    }
    ImGuiWindow* window() { return driver.window("Tessarel"); }
    // The toolkit keeps a window's record after it stops being drawn, so only Active tells whether
    // it was drawn this frame.
    bool shown() {
        ImGuiWindow* w = window();
        return w && w->Active;
    }
    // The window's middle, from position plus half its size, must lie within a pixel of the free
    // area's centre.
    void expect_centred() {
        ImGuiWindow* w = window();
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->Pos.x + w->Size.x * 0.5f, free_centre.x, 1.0f);
        EXPECT_NEAR(w->Pos.y + w->Size.y * 0.5f, free_centre.y, 1.0f);
    }

    Driver driver;
    bool open = true;
    PlatformServices services;
    std::vector<std::string> opened;
};

TEST_F(AboutWindow, IsDrawnOnlyWhileItsFlagIsSet) {
    open = false;
    driver.run_frames(2);
    EXPECT_FALSE(shown());
    open = true;
    driver.run_frames(2);
    EXPECT_TRUE(shown());
    expect_centred();
}

TEST_F(AboutWindow, OpensAtItsDefaultInnerSize) {
    driver.run_frames(2);
    ImGuiWindow* w = window();
    ASSERT_NE(w, nullptr);
    // The content region, not the outer window, is what must match 340 by 420 points.
    EXPECT_NEAR(w->ContentRegionRect.GetWidth(), pt(340.0f), 1.0f);
    EXPECT_NEAR(w->ContentRegionRect.GetHeight(), pt(420.0f), 1.0f);
    EXPECT_TRUE(w->Flags & ImGuiWindowFlags_NoCollapse);
}

TEST_F(AboutWindow, ShowsItsCentredLinesInOrderWithTheirGaps) {
    driver.run_frames(2);
    const std::string address(maker_site_address);
    const std::vector<std::string> lines = {"0.8.2", "Guide: 0.2", "Quillary data: B0004",
                                            "Narrative editor for research funding applications", address};
    std::vector<const ItemRecord*> items;
    for (const std::string& line : lines) {
        items.push_back(driver.find(line, "Tessarel"));
        ASSERT_NE(items.back(), nullptr) << line;
    }
    ImGuiWindow* w = window();
    const float centre_x = w->ContentRegionRect.GetCenter().x;
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string shown = i == 4 ? address : lines[i];
        const float text_width = ImGui::CalcTextSize(shown.c_str()).x;
        const ImRect& r = items[i]->rect;
        // Labels span the width and centre their text; the link is the text itself.
        const float left = i == 4 ? r.Min.x : r.GetCenter().x - text_width * 0.5f;
        EXPECT_NEAR(left + text_width * 0.5f, centre_x, 1.0f) << shown;
        // Each line starts below the bottom of the one before it.
        if (i > 0) EXPECT_GT(r.Min.y, items[i - 1]->rect.Max.y) << shown;
    }
    // The gap between the first two lines is the toolkit's item spacing alone, the gap before the
    // description has 14 points more, and the gap before the link has 7 points more.
    EXPECT_NEAR(items[1]->rect.Min.y - items[0]->rect.Max.y, spacing, 1.0f);
    EXPECT_NEAR(items[3]->rect.Min.y - items[2]->rect.Max.y, pt(14.0f) + spacing, 1.0f);
    EXPECT_NEAR(items[4]->rect.Min.y - items[3]->rect.Max.y, pt(7.0f) + spacing, 1.0f);
}

TEST_F(AboutWindow, StaysCentredWhenDraggedOrResized) {
    driver.run_frames(2);
    ImGuiWindow* w = window();
    // A point 30 pixels in from the left and half a frame height down, which lies in the title
    // bar.
    const ImVec2 title(w->Pos.x + 30.0f, w->Pos.y + ImGui::GetFrameHeight() * 0.5f);
    driver.drag(title, ImVec2(title.x + 150.0f, title.y + 80.0f));
    // One frame after the drag the window must be back at the centre, so dragging does not move it
    // for good.
    driver.run_frame();
    expect_centred();

    const ImVec2 size_before = w->Size;
    // Three pixels inside the bottom-right corner, where the toolkit's resize grip lies.
    const ImVec2 grip(w->Pos.x + w->Size.x - 3.0f, w->Pos.y + w->Size.y - 3.0f);
    driver.drag(grip, ImVec2(grip.x + 60.0f, grip.y + 40.0f));
    driver.run_frames(2);
    EXPECT_GT(w->Size.x, size_before.x + 20.0f);
    EXPECT_GT(w->Size.y, size_before.y + 20.0f);
    expect_centred();
}

TEST_F(AboutWindow, CloseButtonClearsTheFlag) {
    driver.run_frames(2);
    // The title-bar close button's ID comes from the label "#CLOSE" seeded with the window's own
    // ID.
    const ImGuiID close = ImGui::GetIDWithSeed("#CLOSE", nullptr, window()->ID);
    const ItemRecord* button = driver.find_id(close);
    ASSERT_NE(button, nullptr);
    driver.click_at(button->rect.GetCenter());
    // The flag is already cleared in the frame of the click, and the window is gone from the next
    // frame on.
    EXPECT_FALSE(open);
    driver.run_frame();
    EXPECT_FALSE(shown());
}

TEST_F(AboutWindow, LinkOpensTheMakersSiteAndShowsItsAddress) {
    driver.run_frames(2);
    const std::string address(maker_site_address);
    ASSERT_TRUE(driver.click(address, "Tessarel"));
    EXPECT_EQ(opened, std::vector<std::string>{address});
    // The mouse leaves the link first, so the hover that follows starts afresh and lasts long
    // enough for the tooltip.
    driver.move_mouse(ImVec2(5.0f, 5.0f));
    driver.hover(driver.find(address, "Tessarel")->rect.GetCenter(), 1.5f);
    // The tooltip's drawn text is the address followed by a newline.
    EXPECT_EQ(driver.drawn_text("##Tooltip"), address + "\n");
}

}  // namespace
}  // namespace tessarel::testing
