#pragma once

#include "text/text_segmenter.h"

#include <cstddef>
#include <string_view>
#include <vector>

// What a reader sees as one character, by UAX #29's extended grapheme
// clusters (ICU's character iterator): a letter with its combining marks, an
// Indic conjunct, an emoji sequence joined by ZWJ, a flag of two regional
// indicators, a keycap, an emoji with its skin tone, "\r\n". The caret steps
// over clusters, a selection covers whole clusters, and a word longer than a
// row breaks between them. Each stray byte is a cluster of its own, like a
// control character: so is each byte of a truncated sequence. Where ICU
// cannot give its iterator, each code point is a cluster.
//
// Offsets are bytes; one inside a unit counts as that unit's start.
namespace tessarel {

// The first cluster boundary after at (the text's size at its end).
std::size_t next_cluster_boundary(TextSegmenter& segmenter, std::string_view text, std::size_t at);

// The last cluster boundary before at (0 at the start).
std::size_t previous_cluster_boundary(TextSegmenter& segmenter, std::string_view text, std::size_t at);

// Whether a caret may stand at `at` (the text's start and end included).
bool is_cluster_boundary(TextSegmenter& segmenter, std::string_view text, std::size_t at);

// The end of every cluster, in order; the last is the text's end. out is
// cleared first.
void find_cluster_ends(TextSegmenter& segmenter, std::string_view text, std::vector<std::size_t>& out);

// Where the text that one Backspace at `at` removes starts: the whole cluster
// before it, but only the last character of a cluster that starts with a
// letter (a letter with combining marks loses its last mark, a conjunct its
// last letter or sign), unless that character is a variation selector.
std::size_t backspace_start(TextSegmenter& segmenter, std::string_view text, std::size_t at);

}  // namespace tessarel
