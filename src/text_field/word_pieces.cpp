/*
 * Answers word questions for the caret and selection (the piece at a place, the word to select,
 * and where word moves stop) from ICU's word iterator pointed at the text. Each piece is classed
 * as a word, blanks or other by the rule status of the break that ends it. Every public call first
 * snaps `at` to a unit's start, and at the text's end it uses the piece before.
 */
#include "text_field/word_pieces.h"

#include "text_field/text_units.h"

#include <unicode/uchar.h>

#include <cstdint>

namespace tessarel {

namespace {

// ICU tells words from the rest by the status of the rule that ended the
// piece; blanks and punctuation share one status, so blanks are told apart by
// their first character.
WordKind kind_of(std::string_view text, std::size_t begin, std::int32_t status) {
    // Statuses at or above the "none" limit belong to rules that end letters, numbers, kana or
    // ideographs.
    if (status >= UBRK_WORD_NONE_LIMIT) return WordKind::word;
    const char32_t first = decode_unit(text, begin).code;
    // A stray byte is never taken as a blank, so it falls to other.
    return first < stray_byte_base && u_isUWhiteSpace(static_cast<UChar32>(first)) ? WordKind::blank : WordKind::other;
}

// The piece holding the byte at `at`, a unit's start before the text's end.
WordPiece piece_holding(UBreakIterator& words, std::string_view text, std::size_t at) {
    // The status is read straight after ubrk_following, because it belongs to the break just
    // found, which ends the piece; ubrk_preceding from that end then gives the piece's start. `at`
    // must lie before the text's end, where ubrk_following would find no break.
    const std::int32_t end = ubrk_following(&words, static_cast<std::int32_t>(at));
    const std::int32_t status = ubrk_getRuleStatus(&words);
    const std::int32_t begin = ubrk_preceding(&words, end);
    const auto first = static_cast<std::size_t>(begin);
    return WordPiece{first, static_cast<std::size_t>(end), kind_of(text, first, status)};
}

WordPiece piece_before(UBreakIterator& words, std::string_view text, std::size_t at) {
    return piece_holding(words, text, previous_unit_start(text, at));
}

}  // namespace

WordPiece piece_at(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    if (text.empty()) return WordPiece{};
    at = unit_start(text, at);
    UBreakIterator& words = point_at(segmenter, Segments::word, text);
    return at == text.size() ? piece_before(words, text, at) : piece_holding(words, text, at);
}

WordPiece word_at(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    if (text.empty()) return WordPiece{};
    at = unit_start(text, at);
    UBreakIterator& words = point_at(segmenter, Segments::word, text);
    if (at == text.size()) return piece_before(words, text, at);
    const WordPiece here = piece_holding(words, text, at);
    // A place right after a word, at the start of blanks or punctuation, takes the word before it,
    // so "ab|." selects "ab".
    if (here.kind != WordKind::word && here.begin == at && at > 0) {
        const WordPiece before = piece_before(words, text, at);
        if (before.kind == WordKind::word) return before;
    }
    return here;
}

std::size_t previous_word_start(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    at = unit_start(text, at);
    if (at == 0) return 0;
    UBreakIterator& words = point_at(segmenter, Segments::word, text);
    WordPiece piece = piece_before(words, text, at);
    while (piece.kind == WordKind::blank && piece.begin > 0) piece = piece_before(words, text, piece.begin);
    if (piece.kind != WordKind::other) return piece.kind == WordKind::word ? piece.begin : 0;
    // A run of punctuation is taken whole, back to its first piece.
    while (piece.begin > 0) {
        const WordPiece before = piece_before(words, text, piece.begin);
        if (before.kind != WordKind::other) break;
        piece = before;
    }
    return piece.begin;
}

std::size_t next_word_start(TextSegmenter& segmenter, std::string_view text, std::size_t at) {
    at = unit_start(text, at);
    if (at == text.size()) return at;
    UBreakIterator& words = point_at(segmenter, Segments::word, text);
    const WordPiece stop = piece_holding(words, text, at);
    std::size_t place = stop.end;
    const auto pass = [&](WordKind kind) {
        while (place < text.size()) {
            const WordPiece next = piece_holding(words, text, place);
            if (next.kind != kind) break;
            place = next.end;
        }
    };
    // For "foo  bar" at 0, the stop is "foo" (ending at 3), the blanks are passed and 5 is
    // returned; punctuation is passed as a run before the blanks are.
    if (stop.kind == WordKind::other) pass(WordKind::other);
    pass(WordKind::blank);
    return place;
}

}  // namespace tessarel
