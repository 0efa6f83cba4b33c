/*
 * Tests small widgets drawn through a Driver that runs ImGui frames and fakes input. hyperlink
 * opens its target through PlatformServices when the text is a link and otherwise draws plain
 * text. The grid helpers space columns and rows, space adds a gap, and tick_row gives a box and a
 * title that share one flag. Each test sets driver.draw, runs frames and then checks opened
 * addresses, drawn text, colours, cursors or item rectangles.
 */
#include "driver.h"

#include "ui/widgets.h"
#include "ui/zoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

TEST(Hyperlink, LinksOpenTheirTargetAndAnythingElseIsPlainText) {
    Driver driver;
    std::vector<std::string> opened;
    PlatformServices services;
    // open_url only records what it is given, so the test sees exactly which targets reach it and
    // in what order.
    services.open_url = [&](std::string_view url) { opened.emplace_back(url); };
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("Links", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        hyperlink("Call documents", "https://example.com/call", services);
        hyperlink("Local file", "file:///etc/passwd", services);
        // A leading blank and no scheme still make a link, opened as https.
        hyperlink("Programme guide", " www.example.org", services);
        ImGui::End();
    };
    driver.run_frame();
    ASSERT_TRUE(driver.click("Call documents"));
    ASSERT_TRUE(driver.click("Programme guide"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/call", "https://www.example.org"}));
    // The file address gives no clickable item, yet its label is still drawn as text.
    EXPECT_FALSE(driver.has("Local file"));
    EXPECT_NE(driver.drawn_text().find("Local file"), std::string::npos);
    // After a second of hovering, the full target is drawn next to the label.
    driver.hover(driver.find("Call documents")->rect.GetCenter(), 1.0f);
    const std::string text = driver.drawn_text();
    EXPECT_NE(text.find("Call documents"), std::string::npos);
    EXPECT_NE(text.find("https://example.com/call"), std::string::npos);
}

// A link is drawn in the link colour, underlined while hovered, under a hand
// cursor; a text that is no link in the text colour, with none of these.
TEST(Hyperlink, OnlyALinkLooksLikeOne) {
    struct Case {
        const char* url;
        bool link;
    };
    const Case cases[] = {{"https://example.org/call", true},
                          {"doi.org/10.1000/182", true},
                          {"file:///etc/passwd", false},
                          {"example", false}};
    for (const Case& c : cases) {
        // A fresh Driver for each case keeps hover and cursor state from passing from one case to
        // the next.
        Driver driver;
        PlatformServices services;
        ImDrawList* list = nullptr;
        ImVec2 at;
        driver.draw = [&] {
            ImGui::SetNextWindowPos(ImVec2(10, 10));
            ImGui::Begin("Link", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
            at = ImGui::GetCursorScreenPos();
            hyperlink("Open it", c.url, services);
            list = ImGui::GetWindowDrawList();
            ImGui::End();
        };
        driver.run_frame();
        const ImVec2 size = ImGui::CalcTextSize("Open it");
        driver.hover(ImVec2(at.x + size.x * 0.5f, at.y + size.y * 0.5f), 1.0f);
        // The link colour is the hovered-button colour at full alpha.
        const ImVec4 link = ImGui::GetStyle().Colors[ImGuiCol_ButtonHovered];
        const ImU32 link_colour = ImGui::GetColorU32(ImVec4(link.x, link.y, link.z, 1.0f));
        const ImU32 text_colour = ImGui::GetColorU32(ImGuiCol_Text);
        int link_vertices = 0;
        // Counts every vertex of the window in the link colour, glyphs and underline alike.
        for (const ImDrawVert& v : list->VtxBuffer) link_vertices += v.col == link_colour;
        // The glyphs on the link's line (the window's title is above it).
        std::string in_link_colour;
        std::string in_text_colour;
        for (const DrawnGlyph& g : driver.drawn_glyphs(*font(FontRole::Body), "Link")) {
            // Glyphs above the link's top belong to the window title and are skipped.
            if (g.at.y < at.y) continue;
            if (g.colour == link_colour) in_link_colour += utf8(g.code);
            if (g.colour == text_colour) in_text_colour += utf8(g.code);
        }
        EXPECT_EQ(in_link_colour, c.link ? "Openit" : "") << c.url;  // the blank draws no glyph
        EXPECT_EQ(in_text_colour, c.link ? "" : "Openit") << c.url;
        // Six glyphs of four corners, and the underline of the link.
        EXPECT_EQ(link_vertices, c.link ? 4 * 6 + 4 : 0) << c.url;
        // The hand cursor shows only while a link is hovered.
        EXPECT_EQ(ImGui::GetMouseCursor() == ImGuiMouseCursor_Hand, c.link) << c.url;
    }
}

// Two rows of a grid: the cells of the second column begin 40 points after
// the widest first cell, and the second row 14 points below the first.
TEST(Grid, FortyPointsBetweenTheColumnsAndFourteenBetweenTheRows) {
    Driver driver;
    ImRect short_label, long_label, first_button, second_button, before, after;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("Grid", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::Button("above");
        before = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
        if (begin_grid("grid")) {
            grid_row();
            ImGui::Button("short");
            short_label = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
            grid_second_cell();
            ImGui::Button("one");
            first_button = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
            grid_row();
            ImGui::Button("a much longer label");
            long_label = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
            grid_second_cell();
            ImGui::Button("two");
            second_button = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
            end_grid();
        }
        ImGui::Button("below");
        after = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
        ImGui::End();
    };
    driver.run_frames(3);
    // The second column starts grid_column_spacing points, scaled by pt, after the widest first
    // cell, which here is the long label in the second row.
    EXPECT_NEAR(first_button.Min.x - long_label.Max.x, pt(grid_column_spacing), 0.5f);
    EXPECT_NEAR(second_button.Min.x, first_button.Min.x, 0.5f);
    // Rows are grid_row_spacing points apart, with 1 point of slack for whole-pixel placement.
    EXPECT_NEAR(long_label.Min.y - short_label.Max.y, pt(grid_row_spacing), 1.0f);
    // The second cell of a row starts on the same line as its first cell.
    EXPECT_NEAR(second_button.Min.y, long_label.Min.y, 0.5f);
    // Nothing above the first row or below the last but the item spacing.
    const float gap = ImGui::GetStyle().ItemSpacing.y;
    EXPECT_NEAR(short_label.Min.y - before.Max.y, gap, 1.0f);  // whole pixels
    EXPECT_NEAR(after.Min.y - long_label.Max.y, gap, 1.0f);
    // The constants are checked as well, so the distances above are tied to 40 and 14.
    EXPECT_FLOAT_EQ(grid_column_spacing, 40.0f);
    EXPECT_FLOAT_EQ(grid_row_spacing, 14.0f);
}

TEST(Space, PutsTheGivenPointsBetweenTwoWidgets) {
    Driver driver;
    float first_bottom = 0.0f;
    float second_top = 0.0f;
    driver.draw = [&] {
        ImGui::Begin("Spaced");
        ImGui::Button("one");
        first_bottom = ImGui::GetItemRectMax().y;
        // space adds its points on top of the usual item spacing, so the gap is pt(14) plus
        // ItemSpacing.y.
        space(14.0f);
        ImGui::Button("two");
        second_top = ImGui::GetItemRectMin().y;
        ImGui::End();
    };
    driver.run_frame();
    EXPECT_NEAR(second_top - first_bottom, pt(14.0f) + ImGui::GetStyle().ItemSpacing.y, 1.0f);  // whole pixels
}

TEST(TickRow, BoxAndTitleShowAndFlipTheSameFlag) {
    Driver driver;
    bool visible = false;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("Row", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        tick_row(visible, "Funding Options");
        ImGui::End();
    };
    driver.run_frame();
    // Clicking the title turns the flag from false to true.
    ASSERT_TRUE(driver.click("Funding Options"));
    EXPECT_TRUE(visible);
    // The box is found by its hidden ##tick label, and clicking it turns the same flag back to
    // false.
    ASSERT_TRUE(driver.click("##tick"));
    EXPECT_FALSE(visible);
}

}  // namespace
}  // namespace tessarel::testing
