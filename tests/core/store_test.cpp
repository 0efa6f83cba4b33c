/*
 * Pins the byte layout of a Store as serialize_store writes it. Integers are little-endian and
 * fixed-width, strings and lists are a u64 count followed by their contents, and an optional
 * parent is a tag byte followed by its fields. full_chunk fills every field, so offsets into
 * one_chunk_file can be worked out by hand. StoreReadFailures then aims each damaging edit at one
 * field and checks read_store's exact error text. The other tests cover encoded sizes, buffer
 * capacity, round trips, element-count errors and truncated input.
 */
#include "model/store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace tessarel {
namespace {

Store empty_store() {
    Store s;
    s.format = "B0004";
    s.resolution = 1;
    return s;
}

Chunk full_chunk() {
    Chunk c;
    c.address = 3;
    c.parent = ChunkParent{7, ParentKind::ParticipantField};
    c.title = "Tïtle";
    // A negative year and 29 February round-trip unchanged, so the date is written as plain
    // numbers.
    c.body.date = {-5, 2, 29};
    // The second note is empty and unticked. The first note's hint is not written, so a round trip
    // returns it empty.
    c.body.notes = {Note{"ab", "hint is not stored", true}, Note{"", "", false}};
    c.body.text = "https://example.org";
    c.body.number = 2.5f;
    c.body.choice = ScriptingChoice::AnotherPerson;
    c.visible = true;
    return c;
}

// Offsets inside the encoding of one chunk holding `full_chunk()`, after the store header.
Bytes one_chunk_file() {
    Store s = empty_store();
    s.chunks.push_back(full_chunk());
    return serialize_store(s);
}

// The format's 8-byte length plus its five characters, then the two owner lengths, the record
// length, the resolution and the chunk count.
constexpr std::size_t header = 13 + 8 + 8 + 8 + 8 + 8;  // empty owner and record, one chunk

TEST(StoreSizes, MatchTheLayout) {
    const Bytes empty = serialize_store(empty_store());
    // The first byte is 5, the low byte of the format's u64 length. The resolution 1 lands at byte
    // 37 as the low byte of its u64.
    const Bytes expected = {5, 0, 0, 0, 0, 0, 0, 0, 'B', '0', '0', '0', '4', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                            0, 0, 0, 0, 0, 0, 0, 0, 0,   0,   1,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(empty, expected);
    EXPECT_EQ(empty.size(), 53u);

    Chunk bare;
    // A bare chunk has address 8, parent tag 1, title length 8, date 12, notes count 8, text
    // length 8, number 4, choice 4 and tick 1, which makes 54. A parent adds its 8-byte index and
    // 4-byte kind.
    EXPECT_EQ(chunk_encoded_size(bare), 54u);
    Chunk with_parent;
    with_parent.parent = ChunkParent{0, ParentKind::Section};
    EXPECT_EQ(chunk_encoded_size(with_parent), 66u);

    Store one = empty_store();
    one.chunks.push_back(bare);
    EXPECT_EQ(serialize_store(one).size(), 53u + 54u);
}

TEST(StoreSizes, SerialisedLengthEqualsTheSizeAndTheBufferIsExact) {
    Store s = empty_store();
    s.owner = {"ówner", "second"};
    s.record = "v093015 2026-12-14";
    for (int i = 0; i < 100; ++i) s.chunks.push_back(full_chunk());
    s.chunks.push_back(Chunk{});
    const Bytes bytes = serialize_store(s);
    EXPECT_EQ(bytes.size(), store_encoded_size(s));
    // No spare capacity: the buffer ends exactly at the last written byte.
    EXPECT_EQ(bytes.capacity(), bytes.size());
    // 48 is the six 8-byte fields and 5 the format. strlen counts "ówner" in bytes, with ó taking
    // two. Then come "second" at 6, the record at 18, and 54 for the trailing empty chunk.
    const std::size_t expected = 48 + 5 + std::strlen("ówner") + 6 + 18 + 100 * chunk_encoded_size(full_chunk()) + 54;
    EXPECT_EQ(bytes.size(), expected);
    // Over a bare chunk: the parent adds 12, "Tïtle" 6 bytes and the link 19. The note "ab" takes
    // 8+2+1 and the empty note 8+1.
    EXPECT_EQ(chunk_encoded_size(full_chunk()), 54u + 12 + 6 + 19 + (9 + 2) + 9);
}

TEST(StoreSizes, ExactBufferAndGrowableWriterGiveTheSameBytes) {
    Store s = empty_store();
    s.owner = {"", "x"};
    s.chunks = {full_chunk(), Chunk{}, full_chunk()};
    s.chunks[1].title = std::string(300, 'q');  // a long text as well as short ones
    Bytes grown;
    ByteWriter writer(grown);
    write_store(writer, s);
    EXPECT_EQ(serialize_store(s), grown);
}

TEST(StoreEncoding, NoteBytes) {
    Bytes out;
    ByteWriter w(out);
    write_note(w, Note{"ab", "x", true});
    // An 8-byte length, the text bytes and one tick byte; the hint is not written.
    EXPECT_EQ(out, (Bytes{2, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 1}));
    out.clear();
    write_note(w, Note{"ab", "", false});
    EXPECT_EQ(out.back(), 0);
}

TEST(StoreEncoding, RoundTripsEveryFieldAndDropsHints) {
    Store s = empty_store();
    s.format = "B0003";  // not examined when read
    s.owner = {"a", "b"};
    s.record = "rec";
    // A resolution wider than 32 bits shows that all 64 bits are kept.
    s.resolution = 0xFFFFFFFFFFull;
    s.chunks = {full_chunk(), Chunk{}};
    Bytes bytes = serialize_store(s);
    bytes.insert(bytes.end(), {0xFF, 0x00, 0x13});  // trailing bytes are ignored
    auto read = read_store(bytes);
    ASSERT_TRUE(read.ok()) << read.error().display();
    Store expected = s;
    // The dropped hint is the only difference the round trip may introduce.
    expected.chunks[0].body.notes[0].hint.clear();
    EXPECT_EQ(read.value(), expected);
}

struct StoreFailure {
    const char* name;
    std::function<void(Bytes&)> damage;
    std::string text;
};

class StoreReadFailures : public ::testing::TestWithParam<StoreFailure> {};

// Chunk layout offsets of `full_chunk()` in `one_chunk_file()`.
constexpr std::size_t chunk_at = header;
// The parent's tag byte follows the 8-byte address, and the 8-byte index and 4-byte kind follow
// the tag.
constexpr std::size_t tag_at = chunk_at + 8;
constexpr std::size_t kind_at = tag_at + 1 + 8;
constexpr std::size_t title_at = kind_at + 4;  // the title's count
// "Tïtle" takes 6 bytes after its count, because ï is two bytes in UTF-8.
constexpr std::size_t date_at = title_at + 8 + 6;
constexpr std::size_t notes_at = date_at + 12;
// The first note's tick follows the notes count, the note's length and "ab".
constexpr std::size_t first_note_tick_at = notes_at + 8 + 8 + 2;
// Skips the tick and then the second note, which is an 8-byte length, no text and a tick.
constexpr std::size_t text_at = first_note_tick_at + 1 + 9;
constexpr std::size_t number_at = text_at + 8 + 19;
constexpr std::size_t choice_at = number_at + 4;
constexpr std::size_t visible_at = choice_at + 4;

TEST_P(StoreReadFailures, GiveTheExactText) {
    Bytes bytes = one_chunk_file();
    // The file ends exactly after the chunk's tick, which confirms the offsets add up to the
    // layout.
    ASSERT_EQ(bytes.size(), visible_at + 1);
    GetParam().damage(bytes);
    auto read = read_store(bytes);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().display(), GetParam().text);
}

// Each case breaks one field. A cut or an oversized length reports an io error, and an
// out-of-range byte reports the value it found. Putting 0xE2 at title byte 5 starts a three-byte
// UTF-8 sequence that the string cannot finish. Putting 'x' at byte 2 leaves ï's lead byte at
// index 1 without its continuation. A chunk count of 2 with one chunk present runs past the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreReadFailures,
    ::testing::Values(
        StoreFailure{"empty_input", [](Bytes& b) { b.clear(); }, "io error: unexpected end of file"},
        StoreFailure{"cut_in_format", [](Bytes& b) { b.resize(10); }, "io error: "},
        StoreFailure{"format_not_utf8", [](Bytes& b) { b[8] = 0xFF; },
                     "string is not valid utf8: invalid utf-8 sequence of 1 bytes from index 0"},
        StoreFailure{"cut_in_resolution", [](Bytes& b) { b.resize(13 + 16 + 8 + 3); },
                     "io error: unexpected end of file"},
        StoreFailure{"parent_tag_2", [](Bytes& b) { b[tag_at] = 2; }, "tag for enum is not valid, found 2"},
        StoreFailure{"parent_kind_8", [](Bytes& b) { b[kind_at] = 8; },
                     "invalid value: integer `8`, expected variant index 0 <= i < 8"},
        StoreFailure{"title_incomplete_utf8", [](Bytes& b) { b[title_at + 8 + 5] = 0xE2; },
                     "string is not valid utf8: incomplete utf-8 byte sequence from index 5"},
        StoreFailure{"title_bad_continuation", [](Bytes& b) { b[title_at + 8 + 2] = 'x'; },
                     "string is not valid utf8: invalid utf-8 sequence of 1 bytes from index 1"},
        StoreFailure{"cut_in_title", [](Bytes& b) { b.resize(title_at + 8 + 3); }, "io error: "},
        StoreFailure{"cut_in_date", [](Bytes& b) { b.resize(date_at + 6); }, "io error: unexpected end of file"},
        StoreFailure{"note_tick_2", [](Bytes& b) { b[first_note_tick_at] = 2; },
                     "invalid u8 while decoding bool, expected 0 or 1, found 2"},
        StoreFailure{"note_count_huge", [](Bytes& b) { std::memset(&b[notes_at], 0xFF, 8); }, "io error: "},
        StoreFailure{"body_text_past_end", [](Bytes& b) { b[text_at] = 200; }, "io error: "},
        StoreFailure{"choice_3", [](Bytes& b) { b[choice_at] = 3; },
                     "invalid value: integer `3`, expected variant index 0 <= i < 3"},
        StoreFailure{"visible_2", [](Bytes& b) { b[visible_at] = 2; },
                     "invalid u8 while decoding bool, expected 0 or 1, found 2"},
        StoreFailure{"cut_before_visible", [](Bytes& b) { b.pop_back(); }, "io error: unexpected end of file"},
        StoreFailure{"chunk_count_too_large", [](Bytes& b) { b[header - 8] = 2; }, "io error: unexpected end of file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreReading, ChunkCountOfMaxU64FailsWithoutHugeReservation) {
    Bytes bytes = serialize_store(empty_store());
    // The chunk count becomes the largest u64; reading must reach the end of input without
    // reserving room for that many chunks.
    std::memset(&bytes[bytes.size() - 8], 0xFF, 8);
    ByteReader reader(bytes);
    Store s = read_store_record(reader);
    ASSERT_TRUE(reader.failed());
    EXPECT_EQ(reader.error()->display(), "io error: unexpected end of file");
    EXPECT_LE(s.chunks.capacity() * sizeof(Chunk), LIST_RESERVE_LIMIT);
}

TEST(StoreReading, RecordReadersNameThemselvesWhenHandedTooFewElements) {
    struct Case {
        std::function<void(ByteReader&)> read;
        std::string text;
    };
    // The second argument is the element count the reader is handed. Store, Chunk and Body want 5,
    // and Note wants 2 because its hint is not stored.
    const Case cases[] = {
        {[](ByteReader& r) { read_store_record(r, 4); }, "invalid length 4, expected struct Store with 5 elements"},
        {[](ByteReader& r) { read_store_record(r, 0); }, "invalid length 0, expected struct Store with 5 elements"},
        {[](ByteReader& r) { read_chunk(r, 2); }, "invalid length 2, expected struct Chunk with 5 elements"},
        {[](ByteReader& r) { read_body(r, 3); }, "invalid length 3, expected struct Body with 5 elements"},
        {[](ByteReader& r) { read_note(r, 1); }, "invalid length 1, expected struct Note with 2 elements"},
    };
    for (const Case& c : cases) {
        // 200 zero bytes are more than any reader needs, so only the element count can cause the
        // failure.
        Bytes zeros(200, 0);
        ByteReader reader(zeros);
        c.read(reader);
        ASSERT_TRUE(reader.failed());
        EXPECT_EQ(reader.error()->display(), c.text);
        EXPECT_EQ(reader.error()->kind, ReadErrorKind::Message);
    }
}

TEST(StoreReading, EveryPrefixOfAValidFileFails) {
    const Bytes bytes = one_chunk_file();
    // n stops one short of the full size, so every cut lands inside some field, and each cut must
    // report EndOfInput rather than a value error.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto read = read_store(ByteSpan(bytes.data(), n));
        EXPECT_FALSE(read.ok()) << n;
        EXPECT_EQ(read.error().kind, ReadErrorKind::EndOfInput) << n;
    }
}

}  // namespace
}  // namespace tessarel
