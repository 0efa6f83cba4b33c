#pragma once
// The current project file record: a `Store` with header values and a flat list of
// `Chunk`s, each naming its place by an optional parent and an address.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/byte_encoding.h"
#include "model/project.h"

namespace tessarel {

inline constexpr std::string_view CURRENT_FORMAT = "B0004";

enum class ParentKind : std::uint32_t {
    Section = 0,
    KeyReference = 1,
    ProgrammeField = 2,
    Participant = 3,
    LiteratureReference = 4,
    KeyReferenceField = 5,
    ParticipantField = 6,
    LiteratureReferenceField = 7,
};
inline constexpr std::uint32_t PARENT_KIND_COUNT = 8;

struct ChunkParent {
    std::uint64_t index = 0;
    ParentKind kind = ParentKind::Section;

    friend bool operator==(const ChunkParent&, const ChunkParent&) = default;
};

// A date without its moment, as the file holds it.
struct YearMonthDay {
    std::int32_t year = 0;
    std::uint32_t month = 0;
    std::uint32_t day = 0;

    friend bool operator==(const YearMonthDay&, const YearMonthDay&) = default;
};

// Each chunk uses at most one field; the others stay zero or empty.
struct Body {
    YearMonthDay date;
    std::vector<Note> notes;  // hints are not stored
    std::string text;
    float number = 0.0f;
    ScriptingChoice choice = ScriptingChoice::Myself;

    friend bool operator==(const Body&, const Body&) = default;
};

struct Chunk {
    std::uint64_t address = 0;
    std::optional<ChunkParent> parent;
    std::string title;
    Body body;
    bool visible = false;

    friend bool operator==(const Chunk&, const Chunk&) = default;
};

struct Store {
    std::string format;
    Owner owner;
    std::string record;
    std::uint64_t resolution = 0;
    std::vector<Chunk> chunks;

    friend bool operator==(const Store&, const Store&) = default;
};

// ---------------------------------------------------------------------------
// Writing

// The whole content of a project file, in one buffer of exactly the computed size.
Bytes serialize_store(const Store& store);
// The exact encoded size of a store and of one chunk.
std::size_t store_encoded_size(const Store& store);
std::size_t chunk_encoded_size(const Chunk& chunk);

void write_store(ByteWriter& writer, const Store& store);
void write_owner(ByteWriter& writer, const Owner& owner);
void write_chunk_list(ByteWriter& writer, const std::vector<Chunk>& chunks);
void write_chunk(ByteWriter& writer, const Chunk& chunk);
void write_parent(ByteWriter& writer, const ChunkParent& parent);
void write_note_list(ByteWriter& writer, const std::vector<Note>& notes);
void write_note(ByteWriter& writer, const Note& note);
void write_scripting_choice(ByteWriter& writer, ScriptingChoice choice);

// ---------------------------------------------------------------------------
// Reading
//
// `read_store` reads from the first byte and ignores what follows the record. The other
// readers read one value from a `ByteReader` and leave any failure in it (see
// byte_encoding.h); `elements` is the number of fields the record may take, always the
// record's own count except in tests of the invalid-length failure.

ReadResult<Store> read_store(ByteSpan bytes);

Store read_store_record(ByteReader& reader, std::size_t elements = 5);
std::vector<Chunk> read_chunk_list(ByteReader& reader);
Chunk read_chunk(ByteReader& reader, std::size_t elements = 5);
std::optional<ChunkParent> read_chunk_parent(ByteReader& reader);
Body read_body(ByteReader& reader, std::size_t elements = 5);
std::vector<Note> read_note_list(ByteReader& reader);
Note read_note(ByteReader& reader, std::size_t elements = 2);
ScriptingChoice read_scripting_choice(ByteReader& reader);

}  // namespace tessarel
