#pragma once

#include "guide/guide_app.h"
#include "ui/platform_services.h"

namespace tessarel {

// Lengths of three neighbouring cells of a strip.
struct StripCells {
    float first = 0.0f;
    float middle = 0.0f;
    float last = 0.0f;
};

// Page area across: empty | 0.68 of the width, 200 to 750 points | empty. All in points.
StripCells guide_page_area_cells(float width, float spacing);

// Central area down: heading 3 x body | page area | foot 1 x body. All in points.
StripCells guide_central_cells(float height, float spacing, float body_size);

// Heading, the centred page column and the foot link, filling the current window.
void guide_central_strip(GuideApp& guide, const PlatformServices& services);

// The text of the current page in the current column.
void show_guide_page(const GuideApp& guide);

// "Tessarel" linking to the maker's web site, with the address as its tooltip.
void show_brand_link(const PlatformServices& services);

}  // namespace tessarel
