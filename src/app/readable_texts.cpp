/*
 * Makes the texts of a store valid UTF-8 before it is written: the store's format, both owner
 * parts, the record, and each chunk's title, body text and note texts.
 */
#include "app/readable_texts.h"

#include "text/text_units.h"

namespace tessarel {

namespace {

void make_readable(std::string& text) {
    // The string's bytes are viewed in place as unsigned bytes for check_utf8.
    const ByteSpan bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // A text is replaced only when check_utf8 reports true for it; otherwise it is left unchanged.
    if (check_utf8(bytes)) text = valid_utf8(text);
}

}  // namespace

void make_texts_readable(Store& store) {
    make_readable(store.format);
    make_readable(store.owner.first);
    make_readable(store.owner.second);
    make_readable(store.record);
    // Chunks and notes are taken by reference, so the replacements land in the store itself.
    for (Chunk& chunk : store.chunks) {
        make_readable(chunk.title);
        make_readable(chunk.body.text);
        for (Note& note : chunk.body.notes) make_readable(note.note);
    }
}

}  // namespace tessarel
