#pragma once

#include "text_field/text_segmenter.h"

#include <cstddef>
#include <string_view>
#include <vector>

// Where a row may end, by UAX #14 (ICU's line break iterator): after blanks,
// after hyphens and dashes, between Chinese, Japanese and Korean characters
// (not before closing punctuation such as "。" or "」", not after opening
// punctuation such as "「"), between Thai words by ICU's dictionary; never
// inside a grapheme cluster (grapheme_clusters.h). UAX #14 itself would
// break a few clusters apart: a space and a combining mark after it, a letter
// and a skin tone after it, a prepended sign and what follows; those places
// are left out.
namespace tessarel {

struct LineBreak {
    std::size_t at = 0;  // byte offset: a row may end here, before the byte at `at`
    bool hard = false;   // right after a '\n': the row ends here
};

// Every place after the text's start where a row may end, in order; the last
// is the text's end. Only '\n' makes a hard break: the other line breaks of
// UAX #14 (a '\r' alone, form feed, vertical tab, U+0085, U+2028, U+2029) are
// plain opportunities here, as the notes end lines at '\n' alone; "\r\n" is
// one line break. out is cleared first.
void find_line_breaks(TextSegmenter& segmenter, std::string_view text, std::vector<LineBreak>& out);

}  // namespace tessarel
