/*
 * Opens ICU break iterators lazily, one per kind in the segmenter's slots, and points the
 * requested one at a text through a single reused UTF-8 UText. Any failure returns null, and an
 * iterator that could not be opened is tried again on the next call.
 */
#include "text/text_segmenter.h"

#include <cstdint>
#include <limits>

namespace tessarel {

namespace {

// A kind not matched by any case, word included, falls through to the word slot.
TextSegmenter::Iterator& slot(TextSegmenter& segmenter, Segments kind) {
    switch (kind) {
        case Segments::line:
            return segmenter.line;
        case Segments::cluster:
            return segmenter.cluster;
        case Segments::word:
            break;
    }
    return segmenter.word;
}

UBreakIteratorType icu_type(Segments kind) {
    switch (kind) {
        case Segments::line:
            return UBRK_LINE;
        case Segments::cluster:
            return UBRK_CHARACTER;
        case Segments::word:
            break;
    }
    return UBRK_WORD;
}

}  // namespace

UBreakIterator* open_root_break_iterator(UBreakIteratorType type, UErrorCode* status) {
    return ubrk_open(type, "", nullptr, 0, status);
}

UBreakIterator* point_at(TextSegmenter& segmenter, Segments kind, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    TextSegmenter::Iterator& iterator = slot(segmenter, kind);
    if (!iterator) {
        UBreakIterator* opened = segmenter.open(icu_type(kind), &status);
        // Nothing is stored on failure, so the next call tries to open the iterator again.
        if (U_FAILURE(status)) {
            if (opened) ubrk_close(opened);
            return nullptr;
        }
        iterator.reset(opened);
        if (!iterator) return nullptr;
    }
    // An empty view needs a pointer all the same.
    const char* bytes = text.empty() ? "" : text.data();
    // When segmenter.view is null, ICU makes a new UText; otherwise it reuses the existing one.
    UText* view = utext_openUTF8(segmenter.view.get(), bytes, static_cast<std::int64_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        // Only a view made by this call is closed; a kept view still belongs to the segmenter.
        if (view && !segmenter.view) utext_close(view);
        return nullptr;
    }
    if (!segmenter.view) segmenter.view.reset(view);
    // The iterator keeps a shallow copy of the view: the view is free for the
    // next text, the bytes are not.
    ubrk_setUText(iterator.get(), view, &status);
    return U_FAILURE(status) ? nullptr : iterator.get();
}

}  // namespace tessarel
