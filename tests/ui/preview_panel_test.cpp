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
    ImGuiWindow* child_named(std::string_view part) {
        for (ImGuiWindow* w : driver.context()->Windows)
            if (w->Active && std::string_view(w->Name).find(part) != std::string_view::npos) return w;
        return nullptr;
    }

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
    ImGuiWindow* column = child_named("##preview_column");
    ASSERT_NE(column, nullptr);
    EXPECT_FLOAT_EQ(column->Size.x, pt(360.0f));
    ImGuiWindow* editor_column = child_named("##editor_column");
    ASSERT_NE(editor_column, nullptr);
    EXPECT_NEAR(editor_column->Size.x, 0.9f * child_named("##editor_scroll")->ContentRegionRect.GetWidth(), 1.0f);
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

TEST_F(PreviewPanelTest, LeftPanelHasNoUpperLimitButTheMinimum) {
    editor().show_preview = true;
    settle();
    drag_edge(preview_left_name, pt(700.0f));
    EXPECT_NEAR(panel(preview_left_name)->Size.x, pt(900.0f), 1.0f);
    drag_edge(preview_left_name, -pt(2000.0f));
    EXPECT_NEAR(panel(preview_left_name)->Size.x, pt(96.0f), 0.5f);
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
    ImGuiWindow* column = child_named("##preview_column");
    ASSERT_NE(column, nullptr);
    const float top = column->DC.CursorStartPos.y;
    const float line_bottom = top + ImGui::GetTextLineHeight();
    int grey_vertices = 0;
    for (const ImDrawVert& v : column->DrawList->VtxBuffer) {
        EXPECT_GE(v.pos.y, top - 0.5f);
        if (v.col != IM_COL32(160, 160, 160, 255)) continue;
        ++grey_vertices;
        EXPECT_LE(v.pos.y, line_bottom + 0.5f);
    }
    const int glyphs = 16;  // "v093015 2026-12-14" without its space and one more for slack
    EXPECT_GE(grey_vertices, 4 * glyphs);
}

}  // namespace
}  // namespace tessarel::testing
