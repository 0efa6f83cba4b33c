#include "text/line_breaks.h"

#include "text/char_properties.h"
#include "text/grapheme_clusters.h"
#include "text/text_units.h"

namespace tessarel {

namespace {

bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// Without ICU: after each run of blanks, and after each '\n'.
void breaks_at_blanks(std::string_view text, std::size_t from, const std::function<bool(LineBreak)>& take) {
    bool after_blank = from > 0 && is_white_space(decode_unit(text, previous_unit_start(text, from)).code);
    for (std::size_t at = from; at < text.size();) {
        const TextUnit unit = decode_unit(text, at);
        const bool blank = is_white_space(unit.code);
        if (at > from && (text[at - 1] == '\n' || (after_blank && !blank)))
            if (!take(LineBreak{static_cast<std::uint32_t>(at), text[at - 1] == '\n'})) return;
        after_blank = blank;
        at += unit.size;
    }
    take(LineBreak{static_cast<std::uint32_t>(text.size()), text.back() == '\n'});
}

}  // namespace

void find_line_breaks(TextSegmenter& segmenter, std::string_view text, std::vector<LineBreak>& out) {
    out.clear();
    line_breaks_after(segmenter, text, 0, [&](LineBreak place) {
        out.push_back(place);
        return true;
    });
}

void line_breaks_after(TextSegmenter& segmenter, std::string_view text, std::size_t from,
                       const std::function<bool(LineBreak)>& take) {
    if (from >= text.size()) return;
    // ICU reads stray bytes as U+FFFD (a truncated sequence as one), which
    // breaks like a letter: never between two stray bytes, so no place is
    // missing. Only the text from `from` is handed over: ICU's way to a
    // place in the middle of a text starts again from far before it.
    UBreakIterator* breaks = point_at(segmenter, Segments::line, text.substr(from));
    if (!breaks) return breaks_at_blanks(text, from, take);
    for (std::int32_t at = ubrk_following(breaks, 0); at != UBRK_DONE; at = ubrk_next(breaks)) {
        const std::size_t place = from + static_cast<std::size_t>(at);
        if (!take(LineBreak{static_cast<std::uint32_t>(place), text[place - 1] == '\n'})) return;
    }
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
