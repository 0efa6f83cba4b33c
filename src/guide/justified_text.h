#pragma once

#include <functional>
#include <string>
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
// that its last word ends at the right edge. The extra space is spread in whole pixels: the
// words of a spread line start at whole pixels, each covering the pixels up to the ceiling of
// its width, and the gaps between them are whole pixels that differ by one at most (the first
// gaps take the rest). A word wider than the whole width is broken between characters. Words
// point into text.
std::vector<LaidLine> layout_justified(std::string_view text, float width, float space_width,
                                       const std::function<float(std::string_view)>& measure);

// A piece of a line drawn in one go, x from the left edge of the block.
struct TextRun {
    std::string text;
    float x = 0.0f;
};

// How a laid line is drawn: a line that is not spread (the last one, or a single word) as one
// run with single spaces, so its spaces are the font's own; a spread line word by word.
std::vector<TextRun> line_runs(const LaidLine& line, bool last_line);

// A paragraph filling the available width of the current column, justified.
void guide_text_block(const GuideText& block);

// One line of text that never wraps (its natural width).
void guide_text_line(const GuideText& line);

}  // namespace tessarel
