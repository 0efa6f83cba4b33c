#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "guide/text_format.h"

namespace tessarel {

struct PlacedWord {
    std::string_view text;
    float x = 0.0f;  // from the left edge of the block
};

using LaidLine = std::vector<PlacedWord>;

// Breaks text at spaces into lines no wider than width and spreads every line but the last so
// that its last word ends at the right edge. A word wider than the whole width is broken
// between characters. Words point into text.
std::vector<LaidLine> layout_justified(std::string_view text, float width, float space_width,
                                       const std::function<float(std::string_view)>& measure);

// A paragraph filling the available width of the current column, justified.
void guide_text_block(const GuideText& block);

// One line of text that never wraps (its natural width).
void guide_text_line(const GuideText& line);

}  // namespace tessarel
