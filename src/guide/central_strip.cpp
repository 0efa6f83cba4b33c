/*
 * Lays out the guide's central panel as three rows: a centred heading, a scrolling page column and
 * a centred brand link at the foot. guide_central_cells and guide_page_area_cells work out the
 * cell lengths in points. guide_central_strip converts the available space to points, gets the
 * cells, and turns them back into pixels with pt as it places each row. show_guide_page picks the
 * page text by GuidePage.
 */
#include "guide/central_strip.h"

#include "guide/brand.h"
#include "guide/pages.h"
#include "guide/text_format.h"
#include "glyph_atlas/fonts.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace tessarel {
namespace {

constexpr const char* guide_heading = "Quillary Guide";
constexpr float column_fraction = 0.68f;
constexpr float column_min = 200.0f;
constexpr float column_max = 750.0f;

// Puts the next widget of the given width at the horizontal centre of [left, left + width).
void centre_next(float left, float width, float y, float widget_width) {
    ImGui::SetCursorScreenPos(ImVec2(left + std::max(0.0f, (width - widget_width) * 0.5f), y));
}

}  // namespace

StripCells guide_page_area_cells(float width, float spacing) {
    StripCells cells;
    // Example: width 1000 and spacing 8 give a middle of clamp(680, 200, 750) = 680 and a rest of
    // 1000 - 680 - 16 = 304, so 152 on each side.
    cells.middle = std::clamp(column_fraction * width, column_min, column_max);
    // When the column minimum exceeds the width, rest is 0 and the column may overflow to the
    // right.
    const float rest = std::max(0.0f, width - cells.middle - 2.0f * spacing);
    cells.first = rest * 0.5f;
    cells.last = rest * 0.5f;
    return cells;
}

StripCells guide_central_cells(float height, float spacing, float body_size) {
    StripCells cells;
    cells.first = 3.0f * body_size;
    cells.last = body_size;
    // Example: height 600, spacing 4 and body 16 give 48 | 528 | 16.
    cells.middle = std::max(0.0f, height - cells.first - cells.last - 2.0f * spacing);
    return cells;
}

void guide_central_strip(GuideApp& guide, const PlatformServices& services) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    // The cells are computed in points, so the pixel sizes are converted first.
    const StripCells rows = guide_central_cells(to_points(avail.y), to_points(style.ItemSpacing.y), body_text_size);
    const StripCells columns = guide_page_area_cells(to_points(avail.x), to_points(style.ItemSpacing.x));

    float y = origin.y;
    ImGui::PushFont(font(FontRole::Heading));
    centre_next(origin.x, avail.x, y, ImGui::CalcTextSize(guide_heading).x);
    ImGui::TextUnformatted(guide_heading);
    ImGui::PopFont();
    // Moves down by the whole heading row, three body lines, rather than by the heading's own text
    // height.
    y += pt(rows.first) + style.ItemSpacing.y;

    // The page column starts after the left cell and one gap.
    ImGui::SetCursorScreenPos(ImVec2(origin.x + pt(columns.first) + style.ItemSpacing.x, y));
    // One scroll area for all pages: a page change keeps the offset, limited to the new page.
    if (ImGui::BeginChild("##guide_page_scroll", ImVec2(pt(columns.middle), std::max(1.0f, pt(rows.middle)))))
        show_guide_page(guide);
    // EndChild is required even when BeginChild returns false.
    ImGui::EndChild();
    y += pt(rows.middle) + style.ItemSpacing.y;

    const std::string brand(brand_word);
    // The link is centred by the width of the brand text it shows.
    centre_next(origin.x, avail.x, y, ImGui::CalcTextSize(brand.c_str()).x);
    show_brand_link(services);
}

void show_guide_page(const GuideApp& guide) {
    const GuideTextFormat format = guide_text_format();
    // There is no default case, so a value outside the enum draws an empty page.
    switch (guide.page) {
        case GuidePage::About:
            guide_page_about(format);
            break;
        case GuidePage::Introduction:
            guide_page_introduction(format);
            break;
        case GuidePage::Structure:
            guide_page_structure(format);
            break;
        case GuidePage::HowToEdit:
            guide_page_how_to_edit(format);
            break;
        case GuidePage::HowToSave:
            guide_page_how_to_save(format);
            break;
        case GuidePage::Help:
            guide_page_help(format);
            break;
    }
}

void show_brand_link(const PlatformServices& services) {
    hyperlink(brand_word, std::string(maker_site_address), services);
}

}  // namespace tessarel
