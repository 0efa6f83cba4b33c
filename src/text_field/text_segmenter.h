#pragma once

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <memory>
#include <string_view>

// ICU's break iterators for line breaks, grapheme clusters and words. Opening
// one costs some microseconds, so whoever lays text out keeps a segmenter and
// each query points the iterator it needs at its text (a step of a few hundred
// nanoseconds that also drops what the iterator cached of the text before).
namespace tessarel {

struct TextSegmenter {
    struct CloseIterator {
        void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
    };
    struct CloseText {
        void operator()(UText* text) const { utext_close(text); }
    };
    using Iterator = std::unique_ptr<UBreakIterator, CloseIterator>;

    // Each opened on first use.
    Iterator line;
    Iterator cluster;
    Iterator word;
    // The UTF-8 view handed to them, reused: its native indexes are byte offsets.
    std::unique_ptr<UText, CloseText> view;
};

enum class Segments { line, cluster, word };

// The iterator of that kind pointed at text, which must stay as it is while
// the iterator is used. Throws std::runtime_error when ICU cannot open it (its
// data missing), std::length_error for a text of 2 GiB or more (ICU's offsets
// are 32-bit).
UBreakIterator& point_at(TextSegmenter& segmenter, Segments kind, std::string_view text);

}  // namespace tessarel
