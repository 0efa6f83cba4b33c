#include "text_field/line_breaks.h"

#include "text_field/char_properties.h"
#include "text_field/grapheme_clusters.h"
#include "text_field/text_units.h"

namespace tessarel {

namespace {

bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// Whether UAX #14's place `at` splits a grapheme cluster: only where the
// character after it joins the one before, or the one before joins the next.
// Each character is looked up once, as places often follow each other
// character by character (Chinese, Japanese).
struct ClusterGuard {
    std::size_t known_end = 0;  // the end of the character after the last place
    bool known_joins_next = false;

    bool splits(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
        ClusterJoin after = ClusterJoin::none;
        std::size_t after_end = at + 1;
        if (!is_ascii(text[at])) {
            const TextUnit unit = decode_unit(text, at);
            after = cluster_join(unit.code);
            after_end = at + unit.size;
        }
        bool before_joins_next = false;
        if (at == known_end)
            before_joins_next = known_joins_next;
        else if (!is_ascii(text[at - 1]))
            before_joins_next = joins_next_character(decode_unit(text, previous_unit_start(text, at)).code);
        known_end = after_end;
        known_joins_next = after == ClusterJoin::next;
        return (after == ClusterJoin::previous || before_joins_next) && !is_cluster_boundary(segmenter, text, at);
    }
};

}  // namespace

void find_line_breaks(TextSegmenter& segmenter, std::string_view text, std::vector<LineBreak>& out) {
    out.clear();
    if (text.empty()) return;
    UBreakIterator& breaks = point_at(segmenter, Segments::line, text);
    ClusterGuard guard;
    // ICU reads stray bytes as U+FFFD (a truncated sequence as one), which
    // breaks like a letter: never between two stray bytes, so no place is
    // missing.
    for (std::int32_t at = ubrk_following(&breaks, 0); at != UBRK_DONE; at = ubrk_next(&breaks)) {
        const auto place = static_cast<std::size_t>(at);
        if (place < text.size() && guard.splits(segmenter, text, place)) continue;
        out.push_back(LineBreak{place, text[place - 1] == '\n'});
    }
}

}  // namespace tessarel
