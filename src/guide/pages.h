#pragma once

#include <span>
#include <string_view>

#include "guide/guide_app.h"
#include "guide/text_format.h"

namespace tessarel {

enum class GuideBlockKind { Paragraph, BulletRow, BulletRowWrapped };

struct GuideBlock {
    GuideBlockKind kind;
    std::string_view text;
};

// The blocks of a page after its heading, in order.
std::span<const GuideBlock> guide_page_blocks(GuidePage page);

// Heading, then each block after a 10-point space; a run of bullet rows shares one space.
void draw_guide_page(GuidePage page, const GuideTextFormat& format);

void guide_page_about(const GuideTextFormat& format);
void guide_page_introduction(const GuideTextFormat& format);
void guide_page_structure(const GuideTextFormat& format);
void guide_page_how_to_edit(const GuideTextFormat& format);
void guide_page_how_to_save(const GuideTextFormat& format);
void guide_page_help(const GuideTextFormat& format);

}  // namespace tessarel
