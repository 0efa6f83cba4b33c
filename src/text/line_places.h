#pragma once

#include "text/line_breaks.h"
#include "text/text_segmenter.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The places where rows of one text may end (text/line_breaks.h),
// found once per change of the text whatever the widths it is shown at, and
// after a change found again only around it: line breaking is local, so
// the places before the change stay, and after it the old ones, moved by
// what the change added or took, line up again.
namespace tessarel {

struct LinePlaces {
    std::string text;           // the text they are of
    std::vector<LineBreak> at;  // find_line_breaks of text, while found
    bool found = false;         // at holds them (they may be let go, the text kept)
};

// The bytes [first, last) of a new text that differ from the text before
// it, whole code points; empty when it is the same text.
struct ChangedBytes {
    std::size_t first = 0;
    std::size_t last = 0;
};

// What differs between before and after, in after.
ChangedBytes changed_bytes(std::string_view before, std::string_view after);

// Makes places those of text: nothing to do when they already are; from
// the places of an earlier text, only the region around what changed is
// segmented again; without them, the whole text. Returns what changed.
ChangedBytes place_lines(TextSegmenter& segmenter, LinePlaces& places, std::string_view text);

// Lets go of the places, keeping the text they were of.
void let_go(LinePlaces& places);

}  // namespace tessarel
