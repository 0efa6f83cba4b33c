#pragma once

#include "text/text_segmenter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Where a row may end, by UAX #14 (ICU's line break iterator): after blanks,
// after hyphens and dashes, between Chinese, Japanese and Korean characters
// (not before closing punctuation such as "。" or "」", not after opening
// punctuation such as "「"), between Thai words by ICU's dictionary.
//
// UAX #14 alone would break a few grapheme clusters apart (a space and a
// combining mark after it, a letter and a skin tone after it, a prepended
// sign and what follows). Checking every place costs more than finding it,
// so the places come as ICU gives them and the one a row is to end at is
// checked with splits_cluster. Where ICU cannot give its iterator, a row may
// end after blanks only.
namespace tessarel {

struct LineBreak {
    std::uint32_t at = 0;  // byte offset: a row may end here, before the byte at `at`
    bool hard = false;     // right after a '\n': the row ends here
};

// Every place after the text's start where UAX #14 lets a row end, in order;
// the last is the text's end. Only '\n' makes a hard break: the other line
// breaks of UAX #14 (a '\r' alone, form feed, vertical tab, U+0085, U+2028,
// U+2029) are plain places here, as the notes end lines at '\n' alone;
// "\r\n" is one line break. out is cleared first.
void find_line_breaks(TextSegmenter& segmenter, std::string_view text, std::vector<LineBreak>& out);

// The same places after `from`, in order, each handed to take until it
// returns false. from is 0 or one of them where the rules start afresh:
// each place the rules find is found from the one before alone, except
// between two words of a dictionary's script, where the dictionary looks
// at the words around.
void line_breaks_after(TextSegmenter& segmenter, std::string_view text, std::size_t from,
                       const std::function<bool(LineBreak)>& take);

// Whether a row ending at `at` (a place of find_line_breaks) would split a
// grapheme cluster (text/grapheme_clusters.h).
bool splits_cluster(TextSegmenter& segmenter, std::string_view text, std::size_t at);

}  // namespace tessarel
