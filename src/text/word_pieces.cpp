#include "text/word_pieces.h"

#include "text/char_properties.h"
#include "text/text_units.h"

#include <cstdint>

namespace tessarel {

namespace {

// ICU's dictionaries segment a whole run of Chinese, Japanese or Thai at a
// time: over a long paragraph without punctuation that is milliseconds for
// each step. So the pieces are found in a window of the text around the
// place asked for, cut at a blank where one is near; a piece that reaches a
// cut (a word of kilobytes) widens the window, up to a limit, beyond which
// it ends at the cut.
constexpr std::size_t reach = 1024;  // bytes on either side of the place
constexpr std::size_t widest_reach = std::size_t{64} << 10;
constexpr std::size_t near_edge = reach / 4;  // a place this near a cut moves the window
constexpr std::size_t blank_search = 128;

bool is_ascii_blank(char c) { return c == ' ' || c == '\n' || c == '\t'; }

// A window's start for a place span bytes after it: after a blank, else at a unit.
std::size_t start_before(std::string_view text, std::size_t at, std::size_t span) {
    if (at <= span) return 0;
    const std::size_t cut = at - span;
    for (std::size_t i = cut; i > 0 && cut - i < blank_search; --i)
        if (is_ascii_blank(text[i - 1])) return i;
    return unit_start(text, cut);
}

// A window's end for a place span bytes before it: at a blank, else at a unit.
std::size_t end_after(std::string_view text, std::size_t at, std::size_t span) {
    if (text.size() - at <= span) return text.size();
    const std::size_t cut = at + span;
    for (std::size_t i = cut; i < text.size() && i - cut < blank_search; ++i)
        if (is_ascii_blank(text[i])) return i;
    return unit_start(text, cut);
}

// The text, the window the word iterator is pointed at, and how far it reaches.
struct Words {
    TextSegmenter& segmenter;
    std::string_view text;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t span = 0;  // none pointed at yet
    UBreakIterator* iterator = nullptr;
};

void look_around(Words& w, std::size_t at, std::size_t span) {
    w.begin = start_before(w.text, at, span);
    w.end = end_after(w.text, at, span);
    w.span = span;
    w.iterator = point_at(w.segmenter, Segments::word, w.text.substr(w.begin, w.end - w.begin));
}

bool is_blank_at(std::string_view text, std::size_t at) { return is_white_space(decode_unit(text, at).code); }

// Without ICU: the run of blanks or of other characters that holds the byte at `at`.
WordPiece run_holding(std::string_view text, std::size_t at) {
    const bool blank = is_blank_at(text, at);
    WordPiece piece{at, at + decode_unit(text, at).size, blank ? WordKind::blank : WordKind::word};
    while (piece.begin > 0) {
        const std::size_t before = previous_unit_start(text, piece.begin);
        if (is_blank_at(text, before) != blank) break;
        piece.begin = before;
    }
    while (piece.end < text.size() && is_blank_at(text, piece.end) == blank)
        piece.end += decode_unit(text, piece.end).size;
    return piece;
}

bool cut_before(const Words& w, std::size_t at) { return w.begin > 0 && at - w.begin < near_edge; }
bool cut_after(const Words& w, std::size_t at) { return w.end < w.text.size() && w.end - at < near_edge; }

// ICU tells words from the rest by the status of the rule that ended the
// piece; blanks and punctuation share one status, so blanks are told apart by
// their first character.
WordKind kind_of(std::string_view text, std::size_t begin, std::int32_t status) {
    if (status >= UBRK_WORD_NONE_LIMIT) return WordKind::word;
    return is_white_space(decode_unit(text, begin).code) ? WordKind::blank : WordKind::other;
}

// The piece holding the byte at `at`, a unit's start before the text's end.
WordPiece piece_holding(Words& w, std::size_t at) {
    if (w.span == 0 || at < w.begin || at >= w.end || cut_before(w, at) || cut_after(w, at)) look_around(w, at, reach);
    for (;;) {
        if (!w.iterator) return run_holding(w.text, at);
        const auto local = static_cast<std::int32_t>(at - w.begin);
        const std::int32_t end = ubrk_following(w.iterator, local);
        const std::int32_t status = ubrk_getRuleStatus(w.iterator);
        const std::int32_t begin = ubrk_preceding(w.iterator, end);
        const WordPiece piece{w.begin + static_cast<std::size_t>(begin), w.begin + static_cast<std::size_t>(end),
                              kind_of(w.text, w.begin + static_cast<std::size_t>(begin), status)};
        const bool cut = (piece.begin == w.begin && w.begin > 0) || (piece.end == w.end && w.end < w.text.size());
        if (!cut || w.span >= widest_reach) return piece;
        look_around(w, at, w.span * 2);
    }
}

WordPiece piece_before(Words& w, std::size_t at) { return piece_holding(w, previous_unit_start(w.text, at)); }

}  // namespace

WordPiece piece_at(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    if (text.empty()) return WordPiece{};
    at = unit_start(text, at);
    Words words{segmenter, text};
    return at == text.size() ? piece_before(words, at) : piece_holding(words, at);
}

WordPiece word_at(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    if (text.empty()) return WordPiece{};
    at = unit_start(text, at);
    Words words{segmenter, text};
    if (at == text.size()) return piece_before(words, at);
    const WordPiece here = piece_holding(words, at);
    if (here.kind != WordKind::word && here.begin == at && at > 0) {
        const WordPiece before = piece_before(words, at);
        if (before.kind == WordKind::word) return before;
    }
    return here;
}

std::size_t previous_word_start(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    at = unit_start(text, at);
    if (at == 0) return 0;
    Words words{segmenter, text};
    WordPiece piece = piece_before(words, at);
    while (piece.kind != WordKind::word && piece.begin > 0) piece = piece_before(words, piece.begin);
    return piece.kind == WordKind::word ? piece.begin : 0;
}

std::size_t next_word_end(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    at = unit_start(text, at);
    Words words{segmenter, text};
    while (at < text.size()) {
        const WordPiece piece = piece_holding(words, at);
        if (piece.kind == WordKind::word) return piece.end;
        at = piece.end;
    }
    return text.size();
}

}  // namespace tessarel
