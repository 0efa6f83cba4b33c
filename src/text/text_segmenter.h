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

// Opens a break iterator of that type, or returns null with a failure in
// status.
using OpenBreakIterator = UBreakIterator* (*)(UBreakIteratorType type, UErrorCode* status);

// ICU's iterator for the root locale: the rules of UAX #14 and #29 and ICU's
// dictionaries, whatever language the desktop is set to.
UBreakIterator* open_root_break_iterator(UBreakIteratorType type, UErrorCode* status);

struct TextSegmenter {
    struct CloseIterator {
        void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
    };
    struct CloseText {
        void operator()(UText* text) const { utext_close(text); }
    };
    using Iterator = std::unique_ptr<UBreakIterator, CloseIterator>;

    // Each opened on first use (tried again at each use while it cannot be).
    Iterator line;
    Iterator cluster;
    Iterator word;
    // The UTF-8 view handed to them, reused: its native indexes are byte offsets.
    std::unique_ptr<UText, CloseText> view;
    OpenBreakIterator open = open_root_break_iterator;
};

enum class Segments { line, cluster, word };

// The iterator of that kind pointed at text, which must stay as it is while
// the iterator is used; null when ICU cannot give one (out of memory, its data
// missing, a text of 2 GiB or more: ICU's offsets are 32-bit). Without one the
// callers step by code points and break rows at blanks.
UBreakIterator* point_at(TextSegmenter& segmenter, Segments kind, std::string_view text);

}  // namespace tessarel
