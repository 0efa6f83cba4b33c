#include "text_field/line_breaks.h"

#include "text_field/char_properties.h"
#include "text_field/grapheme_clusters.h"
#include "text_field/text_units.h"

namespace tessarel {

namespace {

bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// Without ICU: after each run of blanks, and after each '\n'.
void find_breaks_at_blanks(std::string_view text, std::vector<LineBreak>& out) {
    bool after_blank = false;
    for (std::size_t at = 0; at < text.size();) {
        const TextUnit unit = decode_unit(text, at);
        const bool blank = is_white_space(unit.code);
        if (at > 0 && (text[at - 1] == '\n' || (after_blank && !blank)))
            out.push_back(LineBreak{static_cast<std::uint32_t>(at), text[at - 1] == '\n'});
        after_blank = blank;
        at += unit.size;
    }
    out.push_back(LineBreak{static_cast<std::uint32_t>(text.size()), text.back() == '\n'});
}

}  // namespace

void find_line_breaks(TextSegmenter& segmenter, std::string_view text, std::vector<LineBreak>& out) {
    out.clear();
    if (text.empty()) return;
    UBreakIterator* breaks = point_at(segmenter, Segments::line, text);
    if (!breaks) {
        find_breaks_at_blanks(text, out);
        return;
    }
    // ICU reads stray bytes as U+FFFD (a truncated sequence as one), which
    // breaks like a letter: never between two stray bytes, so no place is
    // missing.
    for (std::int32_t at = ubrk_following(breaks, 0); at != UBRK_DONE; at = ubrk_next(breaks))
        out.push_back(LineBreak{static_cast<std::uint32_t>(at), text[static_cast<std::size_t>(at) - 1] == '\n'});
}

bool splits_cluster(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return false;
    // Only where the character after the place joins the one before it, or
    // the one before joins the next, can UAX #14 and #29 disagree.
    const bool after_joins = !is_ascii(text[at]) && cluster_join(decode_unit(text, at).code) == ClusterJoin::previous;
    const bool before_joins =
        !is_ascii(text[at - 1]) && joins_next_character(decode_unit(text, previous_unit_start(text, at)).code);
    return (after_joins || before_joins) && !is_cluster_boundary(segmenter, text, at);
}

}  // namespace tessarel
