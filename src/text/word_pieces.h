#pragma once

#include "text/text_segmenter.h"

#include <cstddef>
#include <string_view>

// Words by ICU's word break iterator: UAX #29's word boundaries ("don't" and
// "3.14" are one word each), with ICU's dictionaries for the scripts written
// without spaces (Chinese, Japanese, Thai, Lao, Khmer, Burmese): "東京都に住む"
// is "東京", "都", "に", "住む". The text falls into pieces, each a word, a
// run of blanks, or one other character (punctuation, a symbol, an emoji, a
// control character, a stray byte; the stray bytes of one truncated sequence
// make one piece). Where ICU cannot give its iterator, the pieces are the
// runs of blanks and the runs between them, each of those a word.
//
// The steps below go the GTK desktop's way: they stop at the starts and ends
// of words only, passing over blanks and the other pieces, so "well-being" is
// two steps. Offsets are bytes; one inside a unit counts as that unit's
// start.
namespace tessarel {

enum class WordKind {
    word,   // letters, digits, kana, ideographs (ICU's rule status)
    blank,  // white space, line breaks included
    other,
};

struct WordPiece {
    std::size_t begin = 0;
    std::size_t end = 0;
    WordKind kind = WordKind::blank;
};

// The piece that holds the byte at `at` (at the text's end, the last piece;
// an empty text has one empty piece).
WordPiece piece_at(TextSegmenter& segmenter, std::string_view text, std::size_t at);

// The same piece, unless `at` ends a word and that piece is no word: then the
// word (a double click right after a word selects it).
WordPiece word_at(TextSegmenter& segmenter, std::string_view text, std::size_t at);

// Ctrl+Left, Ctrl+Backspace: the start of the word before `at`, or of the word
// that holds it (0 when there is none).
std::size_t previous_word_start(TextSegmenter& segmenter, std::string_view text, std::size_t at);

// Ctrl+Right, Ctrl+Delete: the end of the word that holds the byte at `at`, or
// of the next word after it (the text's end when there is none).
std::size_t next_word_end(TextSegmenter& segmenter, std::string_view text, std::size_t at);

}  // namespace tessarel
