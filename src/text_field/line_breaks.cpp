#include "text_field/line_breaks.h"

namespace tessarel {

void find_line_breaks(TextSegmenter& segmenter, std::string_view text, std::vector<LineBreak>& out) {
    out.clear();
    if (text.empty()) return;
    UBreakIterator& breaks = point_at(segmenter, Segments::line, text);
    // ICU reads stray bytes as U+FFFD (a truncated sequence as one), which
    // breaks like a letter: never between two stray bytes, so no place is
    // missing.
    for (std::int32_t at = ubrk_following(&breaks, 0); at != UBRK_DONE; at = ubrk_next(&breaks)) {
        const auto place = static_cast<std::size_t>(at);
        out.push_back(LineBreak{place, text[place - 1] == '\n'});
    }
}

}  // namespace tessarel
