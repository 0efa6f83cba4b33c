#pragma once

#include "text/line_breaks.h"
#include "text/text_segmenter.h"
#include "text/text_units.h"

#include <imgui.h>

#include <cstddef>
#include <string_view>
#include <vector>

// Wrapped rows of a text: where they break, how wide they are, and drawing
// the ones that show. The note fields and the preview's labels share them, so
// a note breaks in the editor where it breaks in the preview.
namespace tessarel {

// A row of text: bytes [begin, end) (a hard row's end is after its line
// break), the same range counted in units, and the width of what shows (no
// trailing blanks, no line break).
struct TextRow {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t first_unit = 0;
    std::size_t units = 0;
    float width = 0.0f;
    bool hard = false;  // ends at a line break of the text
    bool plain = true;  // only code points the font draws as they are
};

// The glyph a unit shows as: control characters (but a tab, and a line
// break that ends a row) and stray bytes as U+FFFD. On a single line, where
// nothing ends the row, a line break is one of those.
char32_t drawn_glyph(char32_t code, bool one_line = false);

// Horizontal advance of one unit in the font at size, as it is drawn.
float unit_advance(const ImFont& font, float size, char32_t code, bool one_line = false);

// The rows of text at wrap_width: a line break ends a row; a row ends where
// Unicode's line-breaking rules allow (text/line_breaks.h: after
// blanks and hyphens, between Chinese, Japanese and Korean characters but not
// before closing punctuation, between Thai words), the blanks before that
// place hanging at its end; a word longer than the row breaks where the row
// is full, between grapheme clusters (text/grapheme_clusters.h). Always
// at least one row; a width that is not positive breaks only at line breaks.
// segmenter is the caller's, kept from one layout to the next.
std::vector<TextRow> break_rows(TextSegmenter& segmenter, std::string_view text, const ImFont& font, float size,
                                float wrap_width);
// The same with the places where rows of text may end (find_line_breaks)
// found by the caller, kept for the next widths and changes.
std::vector<TextRow> break_rows(TextSegmenter& segmenter, std::string_view text, const ImFont& font, float size,
                                float wrap_width, const std::vector<LineBreak>& places);

// The widest row.
float rows_width(const std::vector<TextRow>& rows);

// Rows [first, last) that fall between top and bottom (screen y) for rows of
// line_height starting at origin_y.
struct RowRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
RowRange visible_rows(std::size_t count, float origin_y, float line_height, float top, float bottom);

// The one row of text on a single line: all of it.
TextRow single_row(std::string_view text, const ImFont& font, float size);

// Draws rows [range.first, range.last) of text, row k at origin.y + k × line
// height (one_line: the row of single_row).
void draw_rows(ImDrawList& list, const ImFont& font, float size, ImVec2 origin, ImU32 colour, std::string_view text,
               const std::vector<TextRow>& rows, RowRange range, bool one_line = false);

}  // namespace tessarel
