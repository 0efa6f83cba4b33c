/*
 * Tests the guide's whole frame by calling guide_app_update in each driver frame. The fixture
 * checks highlighting and text colour by counting draw-list vertices of one colour that fall
 * inside an item's rectangle, not by reading state. Further tests build their own driver at chosen
 * display sizes. Those tests check several things: page switching in the click's frame, colours
 * that follow the theme, and limits on resizing the side panel. They also check the scroll offset
 * shared across pages, the clamped and centred page column, bullet rows, and the spacing between
 * blocks.
 */
#include "driver.h"

#include "guide/guide_app.h"
#include "guide/page_buttons.h"
#include "guide/pages.h"
#include "guide/text_format.h"
#include "ui/theme.h"
#include "ui/zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tessarel::testing {
namespace {

// Vertices of the given colour that the item's window drew inside rect.
int vertices_of_colour(const ItemRecord& item, ImRect rect, ImU32 colour) {
    // A window that is not found has no vertices, so the count is zero.
    ImGuiWindow* window = ImGui::FindWindowByID(item.window_id);
    if (!window) return 0;
    // Grown by a pixel so that outline vertices lying on or just outside the item's edge still
    // count.
    rect.Expand(1.0f);
    int count = 0;
    // The draw list holds every vertex of the whole window, so the rectangle alone decides which
    // belong to the item.
    for (const ImDrawVert& v : window->DrawList->VtxBuffer)
        if (v.col == colour && rect.Contains(v.pos)) ++count;
    return count;
}

// Vertices inside rect drawn in any colour but the given one.
int vertices_not_of_colour(const ItemRecord& item, ImRect rect, ImU32 colour) {
    // The rectangle is not grown here, so outline vertices just outside the item do not count as
    // stray colours.
    ImGuiWindow* window = ImGui::FindWindowByID(item.window_id);
    int count = 0;
    for (const ImDrawVert& v : window->DrawList->VtxBuffer)
        if (v.col != colour && rect.Contains(v.pos)) ++count;
    return count;
}

// The outline colour that guide_button_look gives for the flags true and false; highlighted()
// looks for vertices of this colour.
ImU32 highlighted_outline() { return guide_button_look(ImGui::GetStyle(), true, false).outline; }

struct GuideFixture : ::testing::Test {
    // Defaults to a 1280 by 768 display; the other tests here pass their own sizes to their own
    // drivers.
    explicit GuideFixture(ImVec2 display = ImVec2(1280.0f, 768.0f)) : driver(display) {
        driver.draw = [this] { guide_app_update(guide, services); };
    }
    // A label with no button is never highlighted; otherwise one outline-coloured vertex inside
    // the button's rectangle is enough.
    bool highlighted(std::string_view label) {
        const ItemRecord* button = driver.find(label);
        return button && vertices_of_colour(*button, button->rect, highlighted_outline()) > 0;
    }
    // A page's first block of text serves as the sign that this page, and no other, is drawn.
    std::string first_block(GuidePage page) { return std::string(guide_page_blocks(page)[0].text); }

    Driver driver;
    GuideApp guide;
    PlatformServices services;
};

TEST_F(GuideFixture, FirstFrameShowsTheAboutPageWithItsButtonHighlighted) {
    driver.run_frame();
    EXPECT_EQ(guide.page, GuidePage::About);
    const std::string text = driver.drawn_text("##guide_central_panel");
    EXPECT_NE(text.find("Quillary Guide"), std::string::npos);
    EXPECT_NE(text.find("About Quillary"), std::string::npos);
    EXPECT_NE(text.find(first_block(GuidePage::About)), std::string::npos);
    EXPECT_TRUE(highlighted("About Quillary"));
    // Every other page button must be drawn and must carry no outline.
    for (const char* other : {"Introduction", "Structure", "How to Edit", "How to Save", "Help"}) {
        ASSERT_TRUE(driver.has(other)) << other;
        EXPECT_FALSE(highlighted(other)) << other;
    }
}

TEST_F(GuideFixture, AClickShowsTheChosenPageInTheSameFrameAndMovesTheHighlight) {
    const struct {
        const char* button;
        GuidePage page;
    } cases[] = {{"Structure", GuidePage::Structure},
                 {"Help", GuidePage::Help},
                 {"How to Save", GuidePage::HowToSave},
                 {"About Quillary", GuidePage::About}};
    // A first frame lays out the buttons so that click can find them.
    driver.run_frame();
    for (const auto& c : cases) {
        ASSERT_TRUE(driver.click(c.button)) << c.button;
        EXPECT_EQ(guide.page, c.page);
        // The release frame already draws the new page.
        EXPECT_NE(driver.drawn_text("##guide_central_panel").find(first_block(c.page)), std::string::npos) << c.button;
        // The pointer leaves the buttons before checking, so the outline can come only from the
        // chosen page and not from hovering.
        driver.move_mouse(ImVec2(1000.0f, 700.0f));
        EXPECT_TRUE(highlighted(c.button)) << c.button;
        // Summed over all guide_page_count pages, exactly one button may carry the highlight after
        // each click.
        int marked = 0;
        for (int i = 0; i < guide_page_count; ++i)
            marked += highlighted(guide_page_title(static_cast<GuidePage>(i))) ? 1 : 0;
        EXPECT_EQ(marked, 1) << c.button;
    }
}

TEST_F(GuideFixture, ClickingTheCurrentPageChangesNothing) {
    driver.run_frame();
    ASSERT_TRUE(driver.click("About Quillary"));
    EXPECT_EQ(guide.page, GuidePage::About);
}

TEST_F(GuideFixture, PageTextFollowsTheTheme) {
    // Dark, then light, then dark again checks that the colour follows the theme in both
    // directions.
    for (const bool dark : {true, false, true}) {
        set_dark_theme(ImGui::GetStyle(), dark);
        driver.run_frame();
        const ImU32 expected = dark ? IM_COL32(160, 160, 160, 255) : IM_COL32(85, 85, 85, 255);
        const ItemRecord* paragraph = driver.find(first_block(GuidePage::About));
        ASSERT_NE(paragraph, nullptr);
        // Over a hundred vertices in the body colour and none in any other inside the paragraph
        // mean all of its text uses that colour.
        EXPECT_GT(vertices_of_colour(*paragraph, paragraph->rect, expected), 100);
        EXPECT_EQ(vertices_not_of_colour(*paragraph, paragraph->rect, expected), 0);
    }
}

TEST_F(GuideFixture, SidePanelCanBeResizedButNotBelowItsMinimum) {
    driver.run_frame();
    ImGuiWindow* side = driver.window("##guide_side_panel");
    ASSERT_NE(side, nullptr);
    // The side panel opens 200 points wide.
    EXPECT_NEAR(side->Size.x, pt(200.0f), 1.0f);
    // One pixel inside the panel's right border, where the toolkit lets its edge be dragged.
    const float edge = side->Pos.x + side->Size.x - 1.0f;
    const float y = side->Pos.y + 300.0f;
    driver.drag(ImVec2(edge, y), ImVec2(edge + 100.0f, y));
    driver.run_frame();
    EXPECT_NEAR(side->Size.x, pt(200.0f) + 100.0f, 3.0f);
    ImGuiWindow* central = driver.window("##guide_central_panel");
    // The central panel starts exactly where the side panel ends, so the two follow each other as
    // the edge moves.
    EXPECT_FLOAT_EQ(central->Pos.x, side->Pos.x + side->Size.x);
    // Dragged almost to the display's left edge, the panel stops at its 96-point minimum.
    driver.drag(ImVec2(side->Pos.x + side->Size.x - 1.0f, y), ImVec2(5.0f, y));
    driver.run_frame();
    EXPECT_NEAR(side->Size.x, pt(96.0f), 1.0f);
    EXPECT_GE(side->Size.x, pt(96.0f));
    // Dragged to the far edge, the central panel is squeezed to the toolkit's smallest
    // window, never fitted to its content.
    driver.drag(ImVec2(side->Pos.x + side->Size.x - 1.0f, y), ImVec2(1400.0f, y));
    driver.run_frame();
    // With the edge dragged past the display, the side panel takes the whole 1280-pixel width.
    EXPECT_FLOAT_EQ(side->Size.x, 1280.0f);
    EXPECT_LE(central->Size.x, ImGui::GetStyle().WindowMinSize.x + 1.0f);
}

TEST(GuideScroll, AllPagesShareOneScrollOffsetLimitedToThePageShown) {
    Driver driver(ImVec2(900.0f, 360.0f));
    GuideApp guide{GuidePage::Structure};
    PlatformServices services;
    // A short display, so that the Structure page overflows its scrolling column.
    driver.draw = [&] { guide_app_update(guide, services); };
    driver.run_frames(2);
    ImGuiWindow* column = driver.child_window("##guide_page_scroll");
    ASSERT_NE(column, nullptr);
    ASSERT_GT(column->ScrollMax.y, 0.0f);
    // The pointer rests over the column so the wheel events scroll it.
    driver.move_mouse(column->Rect().GetCenter());
    // Forty wheel steps of 5 are meant to be more than the page can scroll, so the offset ends at
    // its maximum.
    for (int i = 0; i < 40; ++i) {
        driver.io().AddMouseWheelEvent(0.0f, -5.0f);
        driver.run_frame();
    }
    const float long_page_scroll = column->Scroll.y;
    EXPECT_FLOAT_EQ(long_page_scroll, column->ScrollMax.y);
    // A shorter page keeps the offset as far as its own length allows.
    guide.page = GuidePage::Help;
    // Frames for the shorter page to lay out and for the kept offset to be cut to its new maximum.
    driver.run_frames(3);
    EXPECT_LT(column->ScrollMax.y, long_page_scroll);
    EXPECT_FLOAT_EQ(column->Scroll.y, column->ScrollMax.y);
}

struct ColumnCase {
    float area_points;
    float column_points;
};

// The display is sized so that the central panel's content is exactly the area asked for.
// (The default side panel and the toolkit's window padding of 8, both zoomed.)
ImVec2 display_for(float area_points) {
    // Width is the rounded default side panel, plus the asked area, plus 8 pixels of padding on
    // each side scaled by zoom_factor; for instance, an area of 1000 points adds pt(1000) to
    // pt(200) rounded.
    return ImVec2(std::round(pt(200.0f)) + pt(area_points) + 2.0f * 8.0f * zoom_factor, 768.0f);
}

TEST(GuideColumn, PageColumnIsCentredAtItsClampedWidth) {
    // Two-thirds of 1000 points is taken in full, while 250 gives the 200-point minimum and 1500
    // is cut to the 750-point maximum.
    for (const ColumnCase c : {ColumnCase{1000.0f, 680.0f}, ColumnCase{250.0f, 200.0f}, ColumnCase{1500.0f, 750.0f}}) {
        Driver driver(display_for(c.area_points));
        GuideApp guide;
        PlatformServices services;
        driver.draw = [&] { guide_app_update(guide, services); };
        driver.run_frames(2);
        ImGuiWindow* central = driver.window("##guide_central_panel");
        ASSERT_NE(central, nullptr);
        // The toolkit keeps window rectangles on whole pixels: a pixel either way.
        ASSERT_NEAR(central->ContentRegionRect.GetWidth(), pt(c.area_points), 1.0f) << c.area_points;
        ImGuiWindow* column = driver.child_window("##guide_page_scroll");
        ASSERT_NE(column, nullptr);
        EXPECT_NEAR(column->Size.x, pt(c.column_points), 1.0f) << c.area_points;
        // Equal margins on both sides within a pixel mean the column is centred in the panel's
        // content.
        const float left = column->Pos.x - central->ContentRegionRect.Min.x;
        const float right = central->ContentRegionRect.Max.x - (column->Pos.x + column->Size.x);
        EXPECT_NEAR(left, right, 1.0f) << c.area_points;
    }
}

TEST(GuideBullets, ShortItemsStayOnOneLineWhileLongOnesWrapBesideTheirBullets) {
    Driver driver(display_for(250.0f));
    GuideApp guide{GuidePage::Introduction};
    PlatformServices services;
    driver.draw = [&] { guide_app_update(guide, services); };
    driver.run_frames(2);
    const float line = guide_text_format().line_height;
    const auto blocks = guide_page_blocks(GuidePage::Introduction);
    // The narrow display gives exactly four bullet glyphs on the Introduction page; in order, they
    // belong to blocks 3 to 6.
    const auto bullets = driver.find_all("\u2022");
    ASSERT_EQ(bullets.size(), 4u);
    for (std::size_t i = 3; i <= 6; ++i) {
        const ItemRecord* item = driver.find(blocks[i].text);
        ASSERT_NE(item, nullptr) << i;
        const ItemRecord* bullet = bullets[i - 3];
        // Each bullet's top lines up with its text's top, and the text starts to the right of the
        // bullet.
        EXPECT_NEAR(bullet->rect.Min.y, item->rect.Min.y, 0.01f) << i;
        EXPECT_GT(item->rect.Min.x, bullet->rect.Max.x) << i;
        // Blocks of kind BulletRow stay on one line; the other blocks wrap to at least two lines
        // and stay inside the column.
        if (blocks[i].kind == GuideBlockKind::BulletRow) {
            EXPECT_NEAR(item->rect.GetHeight(), line, 0.01f) << i;
        } else {
            EXPECT_GE(item->rect.GetHeight(), 2.0f * line) << i;
            ImGuiWindow* column = ImGui::FindWindowByID(item->window_id);
            EXPECT_LE(item->rect.Max.x, column->ContentRegionRect.Max.x + 0.01f) << i;
        }
    }
    // The rows of one run follow each other with the item spacing only (the toolkit keeps
    // the layout cursor on whole pixels).
    const float gap = ImGui::GetStyle().ItemSpacing.y;
    for (std::size_t k = 1; k < bullets.size(); ++k) {
        // For k = 1 this is block 3, the text beside the bullet before bullet k.
        const ItemRecord* above = driver.find(blocks[k + 2].text);
        EXPECT_NEAR(bullets[k]->rect.Min.y, above->rect.Max.y + gap, 1.0f) << k;
    }
}

TEST(GuidePageSpacing, HeadingThenTenPointsBeforeEachParagraphAndEachRunOfBullets) {
    Driver driver;
    GuideApp guide{GuidePage::Introduction};
    PlatformServices services;
    driver.draw = [&] { guide_app_update(guide, services); };
    driver.run_frames(2);
    const auto blocks = guide_page_blocks(GuidePage::Introduction);
    // Paragraph 3, then the run of rows, then paragraph 8.
    const ItemRecord* intro = driver.find(blocks[2].text);
    const ItemRecord* first_row = driver.find(blocks[3].text);
    const ItemRecord* last_row = driver.find(blocks[6].text);
    const ItemRecord* closing = driver.find(blocks[7].text);
    ASSERT_TRUE(intro && first_row && last_row && closing);
    // The shared spacing helper adds its space to the toolkit's item spacing.
    const float gap = pt(10.0f) + ImGui::GetStyle().ItemSpacing.y;
    EXPECT_NEAR(first_row->rect.Min.y - intro->rect.Max.y, gap, 1.0f);
    EXPECT_NEAR(closing->rect.Min.y - last_row->rect.Max.y, gap, 1.0f);
    const ItemRecord* second_row = driver.find(blocks[4].text);
    // Inside one run of rows the gap is the item spacing alone, without the extra ten points.
    EXPECT_NEAR(second_row->rect.Min.y - first_row->rect.Max.y, ImGui::GetStyle().ItemSpacing.y, 1.0f);
}

}  // namespace
}  // namespace tessarel::testing
