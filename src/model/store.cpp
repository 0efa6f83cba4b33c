/*
 * Encodes a Store into bytes and decodes it back. One set of templated put_ functions fixes the
 * field order and writes through any writer offering the write_ methods. That writer is either a
 * growable ByteWriter, through the public write_ wrappers, or a FilledBuffer over memory that
 * serialize_store sizes beforehand with store_encoded_size. The size functions must therefore
 * count exactly the bytes the put_ functions write. The readers take the same order, read a field
 * only while RecordFields allows it, and leave any failure in the ByteReader, which read_store
 * turns into its result.
 */
#include "model/store.h"

#include <bit>
#include <cstring>

namespace tessarel {

// ---------------------------------------------------------------------------
// Sizes

std::size_t chunk_encoded_size(const Chunk& chunk) {
    // The 54 fixed bytes of every chunk are address 8, parent tag 1, title length 8, date 4 + 4 +
    // 4, note count 8, text length 8, number 4, choice 4 and visible 1. Example: title "Ab", one
    // note "xyz", a parent and no text give 54 + 2 + (9 + 3) + 12 = 80.
    std::size_t size = 54 + chunk.title.size() + chunk.body.text.size();
    // Each note adds its 8-byte length, its 1-byte flag and its text.
    for (const Note& note : chunk.body.notes) size += 9 + note.note.size();
    // A parent adds its 8-byte index and 4-byte kind; its tag is already counted in the 54.
    if (chunk.parent) size += 12;
    return size;
}

std::size_t store_encoded_size(const Store& store) {
    // 48 is six 8-byte values: the lengths of format, both owner texts and record, then the
    // resolution and the chunk count. Any change to the put_ functions needs the same change here,
    // since FilledBuffer writes with no bounds check.
    std::size_t size =
        48 + store.format.size() + store.owner.first.size() + store.owner.second.size() + store.record.size();
    for (const Chunk& chunk : store.chunks) size += chunk_encoded_size(chunk);
    return size;
}

// ---------------------------------------------------------------------------
// Writers
//
// One set of record writers, instantiated for the growable `ByteWriter` and for the
// exact-size buffer of `serialize_store`, which is sized once and filled through a pointer.

namespace {

// Writes into memory already sized to hold everything; the size pre-pass guarantees room.
class FilledBuffer {
public:
    explicit FilledBuffer(std::uint8_t* at) : at_(at) {}

    void write_u32(std::uint32_t v) { put(v); }
    // A negative year is written as its two's-complement bits.
    void write_i32(std::int32_t v) { put(static_cast<std::uint32_t>(v)); }
    void write_u64(std::uint64_t v) { put(v); }
    // The float goes as its raw 32-bit pattern.
    void write_f32(float v) { put(std::bit_cast<std::uint32_t>(v)); }
    void write_bool(bool v) { *at_++ = v ? 1 : 0; }
    void write_option_tag(bool present) { *at_++ = present ? 1 : 0; }
    void write_enum_index(std::uint32_t index) { put(index); }
    void write_count(std::uint64_t count) { put(count); }
    void write_text(std::string_view text) {
        put(static_cast<std::uint64_t>(text.size()));
        // memcpy is skipped for empty text, whose data() may be null.
        if (!text.empty()) std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    std::uint8_t* position() const { return at_; }

private:
    template <class U>
    void put(U v) {
        // Both branches lay the value out little-endian: the copy on a little-endian host, the
        // shifts elsewhere. The bytes therefore do not depend on the host.
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at_, &v, sizeof v);
        } else {
            for (std::size_t i = 0; i < sizeof v; ++i) at_[i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
        at_ += sizeof v;
    }

    std::uint8_t* at_;
};

template <class W>
void put_scripting_choice(W& w, ScriptingChoice choice) {
    w.write_enum_index(static_cast<std::uint32_t>(choice));
}

template <class W>
void put_parent(W& w, const ChunkParent& parent) {
    w.write_u64(parent.index);
    w.write_enum_index(static_cast<std::uint32_t>(parent.kind));
}

template <class W>
void put_note(W& w, const Note& note) {
    w.write_text(note.note);
    w.write_bool(note.visible);
}

template <class W>
void put_note_list(W& w, const std::vector<Note>& notes) {
    w.write_count(notes.size());
    for (const Note& note : notes) put_note(w, note);
}

template <class W>
void put_chunk(W& w, const Chunk& chunk) {
    w.write_u64(chunk.address);
    // The tag comes first, and the parent's 12 bytes follow only when it is 1, which is the layout
    // read_chunk_parent expects.
    w.write_option_tag(chunk.parent.has_value());
    if (chunk.parent) put_parent(w, *chunk.parent);
    w.write_text(chunk.title);
    w.write_i32(chunk.body.date.year);
    w.write_u32(chunk.body.date.month);
    w.write_u32(chunk.body.date.day);
    put_note_list(w, chunk.body.notes);
    w.write_text(chunk.body.text);
    w.write_f32(chunk.body.number);
    put_scripting_choice(w, chunk.body.choice);
    w.write_bool(chunk.visible);
}

template <class W>
void put_chunk_list(W& w, const std::vector<Chunk>& chunks) {
    w.write_count(chunks.size());
    for (const Chunk& chunk : chunks) put_chunk(w, chunk);
}

template <class W>
void put_owner(W& w, const Owner& owner) {
    w.write_text(owner.first);
    w.write_text(owner.second);
}

// This field order is the file's order; read_store_record and the size functions must follow it.
template <class W>
void put_store(W& w, const Store& store) {
    w.write_text(store.format);
    put_owner(w, store.owner);
    w.write_text(store.record);
    w.write_u64(store.resolution);
    put_chunk_list(w, store.chunks);
}

}  // namespace

Bytes serialize_store(const Store& store) {
    Bytes bytes(store_encoded_size(store));  // allocated once, at exactly the final size
    FilledBuffer writer(bytes.data());
    put_store(writer, store);
    return bytes;
}

// The wrappers instantiate the same put_ functions for ByteWriter, so both paths write one
// encoding.
void write_store(ByteWriter& writer, const Store& store) { put_store(writer, store); }
void write_owner(ByteWriter& writer, const Owner& owner) { put_owner(writer, owner); }
void write_chunk_list(ByteWriter& writer, const std::vector<Chunk>& chunks) { put_chunk_list(writer, chunks); }
void write_chunk(ByteWriter& writer, const Chunk& chunk) { put_chunk(writer, chunk); }
void write_parent(ByteWriter& writer, const ChunkParent& parent) { put_parent(writer, parent); }
void write_note_list(ByteWriter& writer, const std::vector<Note>& notes) { put_note_list(writer, notes); }
void write_note(ByteWriter& writer, const Note& note) { put_note(writer, note); }
void write_scripting_choice(ByteWriter& writer, ScriptingChoice choice) { put_scripting_choice(writer, choice); }

// ---------------------------------------------------------------------------
// Readers

ReadResult<Store> read_store(ByteSpan bytes) {
    ByteReader reader(bytes);
    Store store = read_store_record(reader);
    // A failure anywhere in the record gives the reader's error instead of a partly read store.
    if (reader.failed()) return *reader.error();
    return store;
}

Store read_store_record(ByteReader& reader, std::size_t elements) {
    Store store;
    // A field is read only when fields.next() allows it, so any field not read keeps its default.
    // The owner's two texts count as one of the five fields.
    RecordFields fields(reader, elements, "struct Store with 5 elements");
    if (fields.next()) store.format = reader.read_text();
    if (fields.next()) {
        store.owner.first = reader.read_text();
        store.owner.second = reader.read_text();
    }
    if (fields.next()) store.record = reader.read_text();
    if (fields.next()) store.resolution = reader.read_u64();
    if (fields.next()) store.chunks = read_chunk_list(reader);
    return store;
}

std::vector<Chunk> read_chunk_list(ByteReader& reader) {
    // The smallest chunk, without parent, title, notes or text, takes 54 bytes.
    return read_list<Chunk>(
        reader, [](ByteReader& r, Chunk& chunk) { chunk = read_chunk(r); }, 54);
}

Chunk read_chunk(ByteReader& reader, std::size_t elements) {
    Chunk chunk;
    RecordFields fields(reader, elements, "struct Chunk with 5 elements");
    if (fields.next()) chunk.address = reader.read_u64();
    // The parent's option tag is read inside read_chunk_parent.
    if (fields.next()) chunk.parent = read_chunk_parent(reader);
    if (fields.next()) chunk.title = reader.read_text();
    if (fields.next()) chunk.body = read_body(reader);
    if (fields.next()) chunk.visible = reader.read_bool();
    return chunk;
}

std::optional<ChunkParent> read_chunk_parent(ByteReader& reader) {
    if (!reader.read_option_tag()) return std::nullopt;
    ChunkParent parent;
    parent.index = reader.read_u64();
    parent.kind = static_cast<ParentKind>(reader.read_enum_index(PARENT_KIND_COUNT));
    // When either read failed, no partly read parent is returned; the failure stays in the reader.
    if (reader.failed()) return std::nullopt;
    return parent;
}

Body read_body(ByteReader& reader, std::size_t elements) {
    Body body;
    RecordFields fields(reader, elements, "struct Body with 5 elements");
    // The date's three numbers form one of the five fields.
    if (fields.next()) {
        body.date.year = reader.read_i32();
        body.date.month = reader.read_u32();
        body.date.day = reader.read_u32();
    }
    if (fields.next()) body.notes = read_note_list(reader);
    if (fields.next()) body.text = reader.read_text();
    if (fields.next()) body.number = reader.read_f32();
    if (fields.next()) body.choice = read_scripting_choice(reader);
    return body;
}

namespace {

// Fills a Note in place, so the list reader can read into the element read_list provides and
// read_note into a fresh one.
void read_note_into(ByteReader& reader, Note& note, std::size_t elements) {
    RecordFields fields(reader, elements, "struct Note with 2 elements");
    if (fields.next()) note.note = reader.read_text();
    if (fields.next()) note.visible = reader.read_bool();
}

}  // namespace

std::vector<Note> read_note_list(ByteReader& reader) {
    // An empty note takes its text's count and its tick: 9 bytes.
    return read_list<Note>(
        reader, [](ByteReader& r, Note& note) { read_note_into(r, note, 2); }, 9);
}

Note read_note(ByteReader& reader, std::size_t elements) {
    Note note;
    read_note_into(reader, note, elements);
    return note;
}

ScriptingChoice read_scripting_choice(ByteReader& reader) {
    return static_cast<ScriptingChoice>(reader.read_enum_index(SCRIPTING_CHOICE_COUNT));
}

}  // namespace tessarel
