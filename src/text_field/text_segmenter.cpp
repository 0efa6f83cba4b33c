#include "text_field/text_segmenter.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace tessarel {

namespace {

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

void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

}  // namespace

UBreakIterator& point_at(TextSegmenter& segmenter, Segments kind, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("text too long for ICU's break iterators");
    UErrorCode status = U_ZERO_ERROR;
    TextSegmenter::Iterator& iterator = slot(segmenter, kind);
    if (!iterator) {
        // The root locale: the rules of UAX #14 and #29 and ICU's dictionaries,
        // whatever language the desktop is set to.
        iterator.reset(ubrk_open(icu_type(kind), "", nullptr, 0, &status));
        check(status, "ubrk_open");
    }
    // An empty view needs a pointer all the same.
    const char* bytes = text.empty() ? "" : text.data();
    UText* view = utext_openUTF8(segmenter.view.get(), bytes, static_cast<std::int64_t>(text.size()), &status);
    check(status, "utext_openUTF8");
    if (!segmenter.view) segmenter.view.reset(view);
    // The iterator keeps a shallow copy of the view: the view is free for the
    // next text, the bytes are not.
    ubrk_setUText(iterator.get(), view, &status);
    check(status, "ubrk_setUText");
    return *iterator;
}

}  // namespace tessarel
