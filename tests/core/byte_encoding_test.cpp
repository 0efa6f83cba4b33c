/*
 * Pins down the byte encoding's reader and writer: the exact kind and text of each read failure,
 * the bytes each write lays out, and round trips. It also covers a reader that keeps its first
 * failure and reads nothing after it, the reserve cap on list counts, record field counting and
 * UTF-8 checking. Integers go low byte first, text is an 8-byte count followed by its bytes, and
 * bool and option tag take one byte each.
 */
#include "model/byte_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessarel {
namespace {

// The bytes write_u64 gives for v, used below as the count in front of a text or list body.
Bytes u64_bytes(std::uint64_t v) {
    Bytes out;
    ByteWriter w(out);
    w.write_u64(v);
    return out;
}

// Joins byte runs in order, so a count and a body form one input.
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One reading of one value from some bytes, and the failure text it must give.
struct FailureCase {
    // Also the name of the generated test, so gtest needs it unique and made of letters, digits
    // and underscores.
    const char* name;
    Bytes input;
    // The single read under test, run once on a fresh reader over input.
    std::function<void(ByteReader&)> read;
    ReadErrorKind kind;
    // Compared with display() in full, so any changed word of a message fails its case.
    std::string text;
};

class ReadFailures : public ::testing::TestWithParam<FailureCase> {};

// ASSERT stops the case before error() is used when the read did not fail.
TEST_P(ReadFailures, GiveTheExactKindAndText) {
    const FailureCase& c = GetParam();
    ByteReader reader(c.input);
    c.read(reader);
    ASSERT_TRUE(reader.failed());
    EXPECT_EQ(reader.error()->kind, c.kind);
    EXPECT_EQ(reader.error()->display(), c.text);
}

// Shared by the text cases, which differ only in their bytes.
auto read_text = [](ByteReader& r) { r.read_text(); };

// Cut cases stop short of a value's width: u64 needs 8 bytes and gets 5, u32 and f32 need 4, the
// enum index reads 4 and gets 2, and bool and tag need 1. A text count past the end, even 2^64-1,
// gives "io error: " with nothing after it. UTF-8 positions are byte indexes into the text body
// after its count, so 17 'z' put the stray 0x80 at index 17. Overlong, surrogate and above-range
// sequences are refused at their first byte, as 1-byte sequences.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ReadFailures,
    ::testing::Values(
        FailureCase{"count_cut_after_5_bytes",
                    {1, 0, 0, 0, 0},
                    [](ByteReader& r) { r.read_u64(); },
                    ReadErrorKind::EndOfInput,
                    "io error: unexpected end of file"},
        FailureCase{"u32_cut",
                    {1, 2, 3},
                    [](ByteReader& r) { r.read_u32(); },
                    ReadErrorKind::EndOfInput,
                    "io error: unexpected end of file"},
        FailureCase{"f32_cut",
                    {1},
                    [](ByteReader& r) { r.read_f32(); },
                    ReadErrorKind::EndOfInput,
                    "io error: unexpected end of file"},
        FailureCase{"bool_missing",
                    {},
                    [](ByteReader& r) { r.read_bool(); },
                    ReadErrorKind::EndOfInput,
                    "io error: unexpected end of file"},
        FailureCase{"tag_missing",
                    {},
                    [](ByteReader& r) { r.read_option_tag(); },
                    ReadErrorKind::EndOfInput,
                    "io error: unexpected end of file"},
        FailureCase{"enum_index_cut",
                    {0, 0},
                    [](ByteReader& r) { r.read_enum_index(8); },
                    ReadErrorKind::EndOfInput,
                    "io error: unexpected end of file"},
        FailureCase{"text_count_past_end", concat({u64_bytes(1000), Bytes(10, 'a')}), read_text,
                    ReadErrorKind::EndOfInput, "io error: "},
        FailureCase{"text_count_huge", u64_bytes(~0ull), read_text, ReadErrorKind::EndOfInput, "io error: "},
        FailureCase{"utf8_lone_ff", concat({u64_bytes(1), {0xFF}}), read_text, ReadErrorKind::InvalidUtf8,
                    "string is not valid utf8: invalid utf-8 sequence of 1 bytes from index 0"},
        FailureCase{"utf8_incomplete_euro", concat({u64_bytes(3), {0x61, 0xE2, 0x82}}), read_text,
                    ReadErrorKind::InvalidUtf8,
                    "string is not valid utf8: incomplete utf-8 byte sequence from index 1"},
        FailureCase{"utf8_bad_third_byte", concat({u64_bytes(5), {'a', 'b', 0xE2, 0x82, 'c'}}), read_text,
                    ReadErrorKind::InvalidUtf8,
                    "string is not valid utf8: invalid utf-8 sequence of 2 bytes from index 2"},
        FailureCase{"utf8_bad_fourth_byte", concat({u64_bytes(4), {0xF0, 0x9F, 0x98, 'x'}}), read_text,
                    ReadErrorKind::InvalidUtf8,
                    "string is not valid utf8: invalid utf-8 sequence of 3 bytes from index 0"},
        FailureCase{"utf8_overlong", concat({u64_bytes(2), {0xC0, 0x80}}), read_text, ReadErrorKind::InvalidUtf8,
                    "string is not valid utf8: invalid utf-8 sequence of 1 bytes from index 0"},
        FailureCase{"utf8_surrogate", concat({u64_bytes(3), {0xED, 0xA0, 0x80}}), read_text, ReadErrorKind::InvalidUtf8,
                    "string is not valid utf8: invalid utf-8 sequence of 1 bytes from index 0"},
        FailureCase{"utf8_after_long_ascii", concat({u64_bytes(20), Bytes(17, 'z'), {0x80, 'a', 'b'}}), read_text,
                    ReadErrorKind::InvalidUtf8,
                    "string is not valid utf8: invalid utf-8 sequence of 1 bytes from index 17"},
        FailureCase{"utf8_above_max", concat({u64_bytes(4), {0xF4, 0x90, 0x80, 0x80}}), read_text,
                    ReadErrorKind::InvalidUtf8,
                    "string is not valid utf8: invalid utf-8 sequence of 1 bytes from index 0"},
        FailureCase{"bool_2",
                    {2},
                    [](ByteReader& r) { r.read_bool(); },
                    ReadErrorKind::InvalidBool,
                    "invalid u8 while decoding bool, expected 0 or 1, found 2"},
        FailureCase{"bool_255",
                    {255},
                    [](ByteReader& r) { r.read_bool(); },
                    ReadErrorKind::InvalidBool,
                    "invalid u8 while decoding bool, expected 0 or 1, found 255"},
        FailureCase{"tag_2",
                    {2},
                    [](ByteReader& r) { r.read_option_tag(); },
                    ReadErrorKind::InvalidTag,
                    "tag for enum is not valid, found 2"},
        FailureCase{"enum_8_of_8",
                    {8, 0, 0, 0},
                    [](ByteReader& r) { r.read_enum_index(8); },
                    ReadErrorKind::Message,
                    "invalid value: integer `8`, expected variant index 0 <= i < 8"},
        FailureCase{"enum_max_of_21",
                    {0xFF, 0xFF, 0xFF, 0xFF},
                    [](ByteReader& r) { r.read_enum_index(21); },
                    ReadErrorKind::Message,
                    "invalid value: integer `4294967295`, expected variant index 0 <= i < 21"}),
    [](const auto& info) { return std::string(info.param.name); });

// "abc" is 3 as eight bytes, then a, b, c. u32 5 is 05 00 00 00, true is 01 and the absent option
// tag is 00. Count 0 is eight zeros, and i32 -2 in two's complement is FE FF FF FF. f32 1.0 has
// the bits 3F800000, so it comes out as 00 00 80 3F.
TEST(ByteEncoding, WritesTheDocumentedBytes) {
    Bytes out;
    ByteWriter w(out);
    w.write_text("abc");
    w.write_u32(5);
    w.write_bool(true);
    w.write_option_tag(false);
    w.write_count(0);
    w.write_i32(-2);
    w.write_f32(1.0f);
    const Bytes expected = {3, 0, 0, 0, 0, 0, 0, 0, 'a',  'b',  'c',  5,    0,    0,    0,    1,   0,
                            0, 0, 0, 0, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F};
    EXPECT_EQ(out, expected);
}

// Multi-byte UTF-8 text and negative, 64-bit and fractional values come back in write order; the
// appended byte stays, so the reader does not require the input to end after the last value.
TEST(ByteEncoding, ReadsWhatItWritesAndLeavesTrailingBytes) {
    Bytes out;
    ByteWriter w(out);
    w.write_text("Grüße 🗑");
    w.write_i32(-123456);
    w.write_u64(0x0102030405060708ull);
    w.write_f32(-0.5f);
    w.write_bool(false);
    w.write_option_tag(true);
    w.write_enum_index(7);
    out.push_back(0xFF);  // trailing garbage is never read

    ByteReader r(out);
    EXPECT_EQ(r.read_text(), "Grüße 🗑");
    EXPECT_EQ(r.read_i32(), -123456);
    EXPECT_EQ(r.read_u64(), 0x0102030405060708ull);
    EXPECT_EQ(r.read_f32(), -0.5f);
    EXPECT_FALSE(r.read_bool());
    EXPECT_TRUE(r.read_option_tag());
    EXPECT_EQ(r.read_enum_index(8), 7u);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.remaining(), 1u);
}

// A zero count is valid for both text and lists, and a list of none reserves nothing.
TEST(ByteEncoding, EightZeroBytesAreTheEmptyTextAndTheEmptyList) {
    const Bytes zeros(8, 0);
    ByteReader a(zeros);
    EXPECT_EQ(a.read_text(), "");
    EXPECT_FALSE(a.failed());
    ByteReader b(zeros);
    auto list = read_list<std::string>(b, [](ByteReader& r) { return r.read_text(); });
    EXPECT_FALSE(b.failed());
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), 0u);
}

// Byte 2 fails as a bool and is consumed. The u32 and text reads after it return zero values and
// leave all four remaining bytes, and the error stays InvalidBool.
TEST(ByteEncoding, FirstFailureWinsAndLaterReadsConsumeNothing) {
    const Bytes input = {2, 0, 0, 0, 0};
    ByteReader r(input);
    r.read_bool();
    EXPECT_EQ(r.read_u32(), 0u);
    EXPECT_EQ(r.read_text(), "");
    EXPECT_EQ(r.remaining(), 4u);
    EXPECT_EQ(r.error()->kind, ReadErrorKind::InvalidBool);
}

// A count of 2^64-1 must not reserve that many strings: the first element finds no bytes, the loop
// stops after that one call, and capacity stays within LIST_RESERVE_LIMIT bytes.
TEST(ByteEncoding, HugeListCountFailsOnFirstElementWithinTheReserveCap) {
    const Bytes input = u64_bytes(~0ull);
    ByteReader r(input);
    int element_reads = 0;
    auto list = read_list<std::string>(r, [&](ByteReader& rr) {
        ++element_reads;
        return rr.read_text();
    });
    ASSERT_TRUE(r.failed());
    EXPECT_EQ(r.error()->display(), "io error: unexpected end of file");
    EXPECT_EQ(element_reads, 1);
    EXPECT_TRUE(list.empty());
    EXPECT_LE(list.capacity() * sizeof(std::string), LIST_RESERVE_LIMIT);
}

TEST(ByteEncoding, ListReservesAtMostOneMebibyteAndWhatTheBytesLeftCanHold) {
    // A count of 2^40 elements of at least 4 bytes each; the first element stops the read, so
    // the capacity left is what was reserved up front.
    struct Case {
        // Bytes after the 8-byte count, filled with 1s that are never read.
        std::size_t bytes_left;
        std::size_t reserved;
    };
    // With twice the limit left, the limit wins at LIST_RESERVE_LIMIT / 4 elements. With 14 bytes
    // left and at least 4 bytes per element, as the last argument of read_list says, 14 / 4 leaves
    // room for 3.
    const Case cases[] = {
        {2 * LIST_RESERVE_LIMIT, LIST_RESERVE_LIMIT / sizeof(std::uint32_t)},
        {14, 3},
    };
    for (const Case& c : cases) {
        Bytes input = u64_bytes(1ull << 40);
        input.resize(input.size() + c.bytes_left, 1);
        ByteReader r(input);
        // This form of read_list fills an element in place and takes the least byte size of one
        // element.
        auto list = read_list<std::uint32_t>(
            r, [](ByteReader& rr, std::uint32_t&) { rr.fail(ReadError::message("stop")); }, sizeof(std::uint32_t));
        EXPECT_TRUE(r.failed());
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.capacity(), c.reserved) << c.bytes_left << " bytes left";
    }
}

// Length 1 lets one next() through. The read_text between the two calls takes the first eight zero
// bytes as empty text, and the second next() fails with a Message naming the length against the
// expected shape.
TEST(ByteEncoding, RecordFieldsReportsTooFewElements) {
    const Bytes input(16, 0);
    ByteReader r(input);
    RecordFields fields(r, 1, "struct Note with 2 elements");
    EXPECT_TRUE(fields.next());
    r.read_text();
    EXPECT_FALSE(fields.next());
    ASSERT_TRUE(r.failed());
    EXPECT_EQ(r.error()->kind, ReadErrorKind::Message);
    EXPECT_EQ(r.error()->display(), "invalid length 1, expected struct Note with 2 elements");
}

TEST(ByteEncoding, Utf8AcceptsEveryWellFormedLength) {
    // Characters of one, two, three and four bytes side by side; check_utf8 must report no error
    // for any of them.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\xEF\xBF\xBF";
    EXPECT_FALSE(check_utf8(ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
}

}  // namespace
}  // namespace tessarel
