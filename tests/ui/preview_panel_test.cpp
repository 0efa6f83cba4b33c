#include "shell_fixture.h"

namespace tessarel::testing {
namespace {

class PreviewPanelTest : public ShellTest {
protected:
    ImGuiWindow* panel(const char* name) {
        ImGuiWindow* w = driver.window(name);
        return w && w->Active ? w : nullptr;
    }
    ImGuiWindow* central() { return driver.window(central_panel_name); }

    // Drags the panel's inner edge by dx pixels.
    void drag_edge(const char* name, float dx) {
        ImGuiWindow* w = panel(name);
        ASSERT_NE(w, nullptr);
        const bool left = std::string_view(name) == preview_left_name;
        const float x = left ? w->Pos.x + w->Size.x - 2.0f : w->Pos.x + 2.0f;
        const float y = w->Pos.y + w->Size.y * 0.5f;
        driver.drag(ImVec2(x, y), ImVec2(x + dx, y));
        settle();
    }
};

TEST_F(PreviewPanelTest, OpensAtTheLeftWithTheDefaultWidthAndAColumnOfAtLeast360) {
    EXPECT_EQ(panel(preview_left_name), nullptr);
    editor().show_preview = true;
    driver.run_frame();
    EXPECT_TRUE(frame.animating);  // opening takes a few frames
    settle();
    EXPECT_FALSE(frame.animating);
    ImGuiWindow* left = panel(preview_left_name);
    ASSERT_NE(left, nullptr);
    EXPECT_FLOAT_EQ(left->Pos.x, 0.0f);
    EXPECT_FLOAT_EQ(left->Size.x, pt(200.0f));
    ImGuiWindow* column = driver.child_window("##preview_column");
    ASSERT_NE(column, nullptr);
    EXPECT_FLOAT_EQ(column->Size.x, pt(360.0f));
    ImGuiWindow* editor_column = driver.child_window("##editor_column");
    ASSERT_NE(editor_column, nullptr);
    EXPECT_NEAR(editor_column->Size.x, 0.9f * driver.child_window("##editor_scroll")->ContentRegionRect.GetWidth(),
                1.0f);
    // The central panel takes the rest.
    EXPECT_FLOAT_EQ(central()->Pos.x, pt(200.0f));
    EXPECT_FLOAT_EQ(central()->Pos.x + central()->Size.x, driver.io().DisplaySize.x);
}

TEST_F(PreviewPanelTest, ColumnIsEightyFivePercentClampedTo360And750) {
    EXPECT_FLOAT_EQ(preview_column_width(pt(200.0f)), pt(360.0f));
    EXPECT_FLOAT_EQ(preview_column_width(pt(600.0f)), pt(510.0f));
    EXPECT_FLOAT_EQ(preview_column_width(pt(1000.0f)), pt(750.0f));
    EXPECT_FLOAT_EQ(editor_column_width(1000.0f), 900.0f);
}

TEST_F(PreviewPanelTest, SidesKeepTheirOwnWidths) {
    editor().show_preview = true;
    settle();
    drag_edge(preview_left_name, pt(100.0f));
    EXPECT_NEAR(panel(preview_left_name)->Size.x, pt(300.0f), 1.0f);

    editor().preview_right = true;
    settle();
    EXPECT_EQ(panel(preview_left_name), nullptr);
    ImGuiWindow* right = panel(preview_right_name);
    ASSERT_NE(right, nullptr);
    EXPECT_FLOAT_EQ(right->Size.x, pt(200.0f));
    EXPECT_FLOAT_EQ(right->Pos.x + right->Size.x, driver.io().DisplaySize.x);
    EXPECT_FLOAT_EQ(central()->Pos.x, 0.0f);
    EXPECT_FLOAT_EQ(central()->Size.x, driver.io().DisplaySize.x - pt(200.0f));

    // The right panel is at most 600 points wide, at least 96.
    drag_edge(preview_right_name, -pt(700.0f));
    EXPECT_NEAR(panel(preview_right_name)->Size.x, pt(600.0f), 0.5f);
    drag_edge(preview_right_name, pt(900.0f));
    EXPECT_NEAR(panel(preview_right_name)->Size.x, pt(96.0f), 0.5f);

    editor().preview_right = false;
    settle();
    EXPECT_NEAR(panel(preview_left_name)->Size.x, pt(300.0f), 1.0f);
}

TEST_F(PreviewPanelTest, LeftPanelHasNoUpperLimitButTheEditorsMinimumWidth) {
    editor().show_preview = true;
    settle();
    drag_edge(preview_left_name, pt(600.0f));
    EXPECT_NEAR(panel(preview_left_name)->Size.x, pt(800.0f), 1.0f);
    drag_edge(preview_left_name, pt(400.0f));
    EXPECT_NEAR(panel(preview_left_name)->Size.x, 1280.0f - pt(200.0f), 0.5f);
    drag_edge(preview_left_name, -pt(2000.0f));
    EXPECT_NEAR(panel(preview_left_name)->Size.x, pt(96.0f), 0.5f);
}

// A window of 500 × 400 pixels, with the preview on either side: the panel
// gives way so that the central panel keeps 200 points, and a window made
// wide again gives the panel the width it had.
TEST_F(PreviewPanelTest, NarrowWindowLeavesTheEditorItsMinimumWidthOnEitherSide) {
    EXPECT_FLOAT_EQ(editor_min_width, 200.0f);
    const ImVec2 wide(1280.0f, 768.0f);
    const ImVec2 narrow(500.0f, 400.0f);
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        const char* name = right ? preview_right_name : preview_left_name;
        driver.set_display_size(wide);
        editor().preview_right = right;
        editor().show_preview = true;
        settle();
        drag_edge(name, right ? -pt(500.0f) : pt(500.0f));
        const float own_width = panel(name)->Size.x;
        EXPECT_NEAR(own_width, right ? pt(600.0f) : pt(700.0f), 1.0f);

        auto expect_side_by_side = [&](float display_width, float panel_width) {
            ImGuiWindow* p = panel(name);
            ASSERT_NE(p, nullptr);
            // Window sizes are whole pixels.
            EXPECT_NEAR(p->Size.x, panel_width, 1.0f);
            EXPECT_NEAR(central()->Size.x, display_width - panel_width, 1.0f);
            if (right) {
                EXPECT_NEAR(p->Pos.x + p->Size.x, display_width, 1.0f);
                EXPECT_FLOAT_EQ(central()->Pos.x, 0.0f);
                EXPECT_NEAR(central()->Pos.x + central()->Size.x, p->Pos.x, 1.0f);
            } else {
                EXPECT_FLOAT_EQ(p->Pos.x, 0.0f);
                EXPECT_NEAR(central()->Pos.x, p->Size.x, 1.0f);
                EXPECT_NEAR(central()->Pos.x + central()->Size.x, display_width, 1.0f);
            }
            // The editor column is 90 % of what the central panel offers.
            ImGuiWindow* column = driver.child_window("##editor_column");
            ASSERT_NE(column, nullptr);
            EXPECT_NEAR(column->Size.x, 0.9f * driver.child_window("##editor_scroll")->ContentRegionRect.GetWidth(),
                        1.0f);
            EXPECT_GT(column->Size.x, pt(120.0f));
        };

        driver.set_display_size(narrow);
        settle();
        expect_side_by_side(narrow.x, narrow.x - pt(200.0f));

        // Narrower than the panel's own minimum and the editor's together.
        driver.set_display_size(ImVec2(300.0f, 400.0f));
        settle();
        expect_side_by_side(300.0f, 300.0f - pt(200.0f));

        driver.set_display_size(wide);
        settle();
        EXPECT_NEAR(panel(name)->Size.x, own_width, 1.0f);

        // Dragged wider in the narrow window, it stops at the editor's minimum.
        driver.set_display_size(narrow);
        settle();
        drag_edge(name, right ? pt(100.0f) : -pt(100.0f));
        expect_side_by_side(narrow.x, narrow.x - pt(200.0f) - pt(100.0f));
        drag_edge(name, right ? -pt(200.0f) : pt(200.0f));
        expect_side_by_side(narrow.x, narrow.x - pt(200.0f));
    }
}

// A window narrower than the editor's minimum and the panel's together: the
// editor keeps its minimum and the panel gets what is left, nothing at all
// once the window is no wider than the editor's minimum, and then the
// editor has the whole window.
TEST_F(PreviewPanelTest, AWindowNarrowerThanBothMinimumsLeavesTheEditorItsMinimum) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        const char* name = right ? preview_right_name : preview_left_name;
        editor().preview_right = right;
        editor().show_preview = true;
        const struct {
            float window;
            float editor;
        } cases[] = {
            {pt(200.0f) + pt(96.0f) - 10.0f, pt(200.0f)},
            {pt(200.0f) + 2.0f, pt(200.0f)},
            {pt(200.0f), pt(200.0f)},
            {pt(150.0f), pt(150.0f)},  // above the toolkit's least window size
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.window);
            driver.set_display_size(ImVec2(c.window, 400.0f));
            settle();
            const float left_edge = right ? 0.0f : c.window - c.editor;
            EXPECT_NEAR(central()->Pos.x, left_edge, 1.0f);
            EXPECT_NEAR(central()->Size.x, c.editor, 1.0f);
            ImGuiWindow* p = panel(name);
            if (c.window - c.editor >= 1.0f) {
                ASSERT_NE(p, nullptr);
                EXPECT_NEAR(p->Size.x, c.window - c.editor, 1.0f);
                EXPECT_NEAR(p->Pos.x, right ? c.editor : 0.0f, 1.0f);
            } else {
                EXPECT_EQ(p, nullptr);
            }
        }
        driver.set_display_size(ImVec2(1280.0f, 768.0f));
        settle();
    }
}

// The grip sits on the line between the panel and the central panel: a
// press a few pixels to either side of it resizes the panel.
TEST_F(PreviewPanelTest, TheResizeGripIsCentredOnTheLineBetweenThePanels) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        const char* name = right ? preview_right_name : preview_left_name;
        editor().preview_right = right;
        editor().show_preview = true;
        settle();
        for (const float off : {-3.0f, 3.0f}) {
            SCOPED_TRACE(off);
            ImGuiWindow* p = panel(name);
            ASSERT_NE(p, nullptr);
            const float before = p->Size.x;
            // The line: the panel's border and the central panel's meet there.
            const float line = right ? p->Pos.x : p->Pos.x + p->Size.x;
            EXPECT_NEAR(right ? central()->Pos.x + central()->Size.x : central()->Pos.x, line, 0.5f);
            const float y = p->Pos.y + p->Size.y * 0.5f;
            driver.move_mouse(ImVec2(line + off, y));
            driver.run_frame();
            EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_ResizeEW);
            const float dx = right ? -30.0f : 30.0f;
            driver.drag(ImVec2(line + off, y), ImVec2(line + off + dx, y));
            settle();
            EXPECT_NEAR(panel(name)->Size.x, before + 30.0f, 1.0f);
        }
        // Farther off it is the panel's or the editor's ground again.
        ImGuiWindow* p = panel(name);
        const float line = right ? p->Pos.x : p->Pos.x + p->Size.x;
        for (const float off : {-7.0f, 7.0f}) {
            driver.move_mouse(ImVec2(line + off, p->Pos.y + p->Size.y * 0.5f));
            driver.run_frame();
            EXPECT_NE(ImGui::GetMouseCursor(), ImGuiMouseCursor_ResizeEW) << off;
        }
    }
}

TEST_F(PreviewPanelTest, ClosingAnimatesAndGivesTheCentralPanelTheWholeWidth) {
    editor().show_preview = true;
    settle();
    editor().show_preview = false;
    driver.run_frame();
    ImGuiWindow* closing = panel(preview_left_name);
    ASSERT_NE(closing, nullptr);
    EXPECT_LT(closing->Size.x, pt(200.0f));
    EXPECT_TRUE(frame.animating);
    settle();
    EXPECT_EQ(panel(preview_left_name), nullptr);
    EXPECT_FLOAT_EQ(central()->Pos.x, 0.0f);
    EXPECT_FLOAT_EQ(central()->Size.x, driver.io().DisplaySize.x);
}

TEST_F(PreviewPanelTest, ShowsTheSnapshotNameInGreyAtTheTop) {
    editor().project.record = "v093015 2026-12-14";
    editor().show_preview = true;
    settle();
    EXPECT_NE(driver.drawn_text(preview_left_name).find("v093015 2026-12-14"), std::string::npos);
    EXPECT_EQ(driver.drawn_text(central_panel_name).find("v093015"), std::string::npos);

    // In grey (red, green and blue 160, opaque), on the first line of the preview column with no
    // space above it, and nothing drawn above it.
    ImGuiWindow* column = driver.child_window("##preview_column");
    ASSERT_NE(column, nullptr);
    const float top = column->DC.CursorStartPos.y;
    const float line_bottom = top + ImGui::GetTextLineHeight();
    for (const ImDrawVert& v : column->DrawList->VtxBuffer) EXPECT_GE(v.pos.y, top - 0.5f);
    std::string grey;
    for (const DrawnGlyph& g : driver.drawn_glyphs(*font(FontRole::Body), preview_left_name)) {
        if (g.colour != IM_COL32(160, 160, 160, 255)) continue;
        grey += utf8(g.code);
        EXPECT_LE(g.at.y, line_bottom) << utf8(g.code);
    }
    EXPECT_EQ(grey, "v0930152026-12-14");  // the blank draws no glyph
}

}  // namespace
}  // namespace tessarel::testing
