/*
 * Implements the out-of-line parts of the little-endian encoding: the fixed texts of read
 * failures, a UTF-8 validator, enum-index and text reads for ByteReader, and the multi-byte writes
 * of ByteWriter. Writers append bytes least significant first whatever the host's byte order,
 * matching the reader's read_le. Text reads check the count against the bytes left and the bytes
 * against UTF-8 before copying anything, and they report through the reader's fail, so the first
 * error is the one kept.
 */
#include "model/byte_encoding.h"

#include <bit>
#include <cstring>

namespace tessarel {

namespace {

// Lets store_le copy a value's bytes as they sit in memory when that is already file order.
constexpr bool host_little_endian = std::endian::native == std::endian::little;

// Appends the sizeof(U) bytes of a value, least significant first; on a big-endian host each byte
// is shifted out, so 0x01020304 becomes 04 03 02 01.
template <class U>
void store_le(Bytes& out, U v) {
    std::uint8_t bytes[sizeof v];
    if constexpr (host_little_endian) {
        std::memcpy(bytes, &v, sizeof v);
    } else {
        for (std::size_t i = 0; i < sizeof v; ++i) bytes[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    out.insert(out.end(), bytes, bytes + sizeof v);
}

// Continuation bytes have the form 10xxxxxx, that is 0x80 to 0xBF.
bool is_continuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

}  // namespace

// ---------------------------------------------------------------------------
// ReadError

ReadError ReadError::end_of_file() { return {ReadErrorKind::EndOfInput, "io error: unexpected end of file"}; }

ReadError ReadError::text_past_end() { return {ReadErrorKind::EndOfInput, "io error: "}; }

// valid_up_to is the index, within the checked bytes, where the bad sequence starts; length counts
// the bytes from there that still fit a valid character.
ReadError ReadError::invalid_utf8_sequence(std::size_t length, std::size_t valid_up_to) {
    return {ReadErrorKind::InvalidUtf8, "string is not valid utf8: invalid utf-8 sequence of " +
                                            std::to_string(length) + " bytes from index " +
                                            std::to_string(valid_up_to)};
}

ReadError ReadError::incomplete_utf8(std::size_t valid_up_to) {
    return {ReadErrorKind::InvalidUtf8,
            "string is not valid utf8: incomplete utf-8 byte sequence from index " + std::to_string(valid_up_to)};
}

ReadError ReadError::invalid_bool(std::uint8_t found) {
    return {ReadErrorKind::InvalidBool,
            "invalid u8 while decoding bool, expected 0 or 1, found " + std::to_string(found)};
}

ReadError ReadError::invalid_tag(std::uint8_t found) {
    return {ReadErrorKind::InvalidTag, "tag for enum is not valid, found " + std::to_string(found)};
}

ReadError ReadError::invalid_variant(std::uint64_t index, std::uint64_t bound) {
    return {ReadErrorKind::Message, "invalid value: integer `" + std::to_string(index) +
                                        "`, expected variant index 0 <= i < " + std::to_string(bound)};
}

ReadError ReadError::invalid_length(std::size_t fields_read, std::string_view expectation) {
    return {ReadErrorKind::Message,
            "invalid length " + std::to_string(fields_read) + ", expected " + std::string(expectation)};
}

ReadError ReadError::message(std::string text) { return {ReadErrorKind::Message, std::move(text)}; }

// ---------------------------------------------------------------------------
// UTF-8

std::optional<ReadError> check_utf8(ByteSpan bytes) {
    const std::uint8_t* const p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    // Each pass first skips ASCII quickly and then checks one character starting at i, so i always
    // lands on a character boundary.
    while (i < n) {
        // Plain ASCII runs, sixteen and then eight bytes at a time.
        while (i + 16 <= n) {
            // memcpy reads the eight bytes whatever the alignment of p + i. A word with any high
            // bit set holds a non-ASCII byte, and the scan then falls back to single bytes from i.
            std::uint64_t a, b;
            std::memcpy(&a, p + i, 8);
            std::memcpy(&b, p + i + 8, 8);
            if ((a | b) & 0x8080808080808080ull) break;
            i += 16;
        }
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= n) break;
        const std::uint8_t first = p[i];
        // ASCII bytes left by the word loops arrive here, including a tail shorter than eight
        // bytes.
        if (first < 0x80) {
            ++i;
            continue;
        }
        // The length of the bad sequence counts the bytes that could still begin a valid
        // character; the text ending inside such a prefix is an incomplete sequence.
        auto at = [&](std::size_t k) -> int { return i + k < n ? p[i + k] : -1; };
        // Two-byte leads start at 0xC2 because 0xC0 and 0xC1 could only form overlong encodings.
        // Those bytes, stray continuations and leads above 0xF4 all take the final branch as a
        // one-byte bad sequence.
        if (first >= 0xC2 && first <= 0xDF) {
            const int b1 = at(1);
            if (b1 < 0) return ReadError::incomplete_utf8(i);
            if (!is_continuation(static_cast<std::uint8_t>(b1))) return ReadError::invalid_utf8_sequence(1, i);
            i += 2;
        } else if (first >= 0xE0 && first <= 0xEF) {
            const int b1 = at(1);
            if (b1 < 0) return ReadError::incomplete_utf8(i);
            // The narrowed ranges exclude overlong forms after 0xE0 and surrogates after 0xED; E0
            // 80 80 fails at its second byte with length 1.
            const bool second_ok = (first == 0xE0)   ? (b1 >= 0xA0 && b1 <= 0xBF)
                                   : (first == 0xED) ? (b1 >= 0x80 && b1 <= 0x9F)
                                                     : (b1 >= 0x80 && b1 <= 0xBF);
            if (!second_ok) return ReadError::invalid_utf8_sequence(1, i);
            const int b2 = at(2);
            // E0 A0 at the end of the input is incomplete, while E0 A0 41 is a bad sequence of
            // length 2 at i.
            if (b2 < 0) return ReadError::incomplete_utf8(i);
            if (!is_continuation(static_cast<std::uint8_t>(b2))) return ReadError::invalid_utf8_sequence(2, i);
            i += 3;
        } else if (first >= 0xF0 && first <= 0xF4) {
            const int b1 = at(1);
            if (b1 < 0) return ReadError::incomplete_utf8(i);
            // After 0xF0 and 0xF4 the ranges keep code points between U+10000 and U+10FFFF.
            const bool second_ok = (first == 0xF0)   ? (b1 >= 0x90 && b1 <= 0xBF)
                                   : (first == 0xF4) ? (b1 >= 0x80 && b1 <= 0x8F)
                                                     : (b1 >= 0x80 && b1 <= 0xBF);
            if (!second_ok) return ReadError::invalid_utf8_sequence(1, i);
            const int b2 = at(2);
            if (b2 < 0) return ReadError::incomplete_utf8(i);
            if (!is_continuation(static_cast<std::uint8_t>(b2))) return ReadError::invalid_utf8_sequence(2, i);
            const int b3 = at(3);
            if (b3 < 0) return ReadError::incomplete_utf8(i);
            if (!is_continuation(static_cast<std::uint8_t>(b3))) return ReadError::invalid_utf8_sequence(3, i);
            i += 4;
        } else {
            return ReadError::invalid_utf8_sequence(1, i);
        }
    }
    // Empty input also ends here.
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// ByteReader

std::uint32_t ByteReader::read_enum_index(std::uint32_t variant_count) {
    const std::uint32_t index = read_u32();
    // After an earlier failure the held error stays as it is, and 0 is returned.
    if (failed()) return 0;
    // With three variants, index 3 records "invalid value: integer `3`, expected variant index 0
    // <= i < 3", and the caller gets 0 along with failed().
    if (index >= variant_count) {
        fail(ReadError::invalid_variant(index, variant_count));
        return 0;
    }
    return index;
}

std::string ByteReader::read_text() {
    const std::uint64_t count = read_u64();
    if (failed()) return {};
    // Compared before anything is reserved, so a damaged count costs nothing.
    if (count > left_) {
        fail(ReadError::text_past_end());
        return {};
    }
    // The cast loses nothing, because count is no larger than left_, which is a size_t.
    const auto n = static_cast<std::size_t>(count);
    // Only the text's own bytes are checked, so error indices count from the start of the text; on
    // failure nothing is consumed.
    if (auto bad = check_utf8(ByteSpan(data_, n))) {
        fail(std::move(*bad));
        return {};
    }
    // The bytes are copied only after they pass the check, and then the cursor moves past them.
    std::string text(reinterpret_cast<const char*>(data_), n);
    data_ += n;
    left_ -= n;
    return text;
}

// ---------------------------------------------------------------------------
// ByteWriter

void ByteWriter::write_u32(std::uint32_t v) { store_le(buffer_, v); }

void ByteWriter::write_u64(std::uint64_t v) { store_le(buffer_, v); }

// A float goes out as the bits of its 32-bit representation, which read_f32 bit_casts back.
void ByteWriter::write_f32(float v) { store_le(buffer_, std::bit_cast<std::uint32_t>(v)); }

// A u64 byte count precedes the bytes, which is the layout read_text expects; an empty text is
// just eight zero bytes.
void ByteWriter::write_text(std::string_view text) {
    write_u64(text.size());
    write_raw(text.data(), text.size());
}

// The bytes are appended as they are, with no count before them.
void ByteWriter::write_raw(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    buffer_.insert(buffer_.end(), p, p + size);
}

}  // namespace tessarel
