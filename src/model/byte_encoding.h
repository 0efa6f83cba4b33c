#pragma once
// The little-endian byte encoding of every project file: fixed-width integers, texts and
// lists with u64 counts, enumerations with u32 indices, one-byte ticks and optional tags.
//
// Reading model: a `ByteReader` keeps the first failure. Once it has failed, every further
// read returns a zero value and consumes nothing, so a record reader may read all its fields
// and check `failed()` once; list readers stop at the first failed element. Top-level
// readers return a `ReadResult<T>`: the value, or the first `ReadError` and nothing else.

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tessarel {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

enum class ReadErrorKind {
    EndOfInput,
    InvalidUtf8,
    InvalidBool,
    InvalidTag,
    Message,
};

struct ReadError {
    ReadErrorKind kind = ReadErrorKind::Message;
    std::string text;  // the display text

    const std::string& display() const { return text; }

    // Input ended inside a fixed-width value: "io error: unexpected end of file".
    static ReadError end_of_file();
    // A text's count is larger than the bytes left: "io error: ".
    static ReadError text_past_end();
    static ReadError invalid_utf8_sequence(std::size_t length, std::size_t valid_up_to);
    static ReadError incomplete_utf8(std::size_t valid_up_to);
    static ReadError invalid_bool(std::uint8_t found);
    static ReadError invalid_tag(std::uint8_t found);
    // "invalid value: integer `K`, expected variant index 0 <= i < N"
    static ReadError invalid_variant(std::uint64_t index, std::uint64_t bound);
    // "invalid length N, expected EXPECTATION", e.g. expectation "struct Store with 5 elements"
    static ReadError invalid_length(std::size_t fields_read, std::string_view expectation);
    static ReadError message(std::string text);

    friend bool operator==(const ReadError&, const ReadError&) = default;
};

// The value, or the first failure of the read.
template <class T>
class ReadResult {
public:
    ReadResult(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    ReadResult(ReadError error) : v_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    const ReadError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, ReadError> v_;
};

// The first position at which `bytes` stops being UTF-8, as a failure, or nothing.
std::optional<ReadError> check_utf8(ByteSpan bytes);

// Lists reserve at most this much memory up front, whatever their count says.
inline constexpr std::size_t LIST_RESERVE_LIMIT = 1u << 20;

class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : data_(bytes.data()), left_(bytes.size()) {}

    bool failed() const { return error_.has_value(); }
    const std::optional<ReadError>& error() const { return error_; }
    // Records a failure unless one is already held (the first one wins).
    void fail(ReadError error) {
        if (!error_) error_ = std::move(error);
    }
    std::size_t remaining() const { return left_; }
    // The bytes not yet read.
    ByteSpan rest() const { return {data_, left_}; }

    std::uint8_t read_u8() {
        std::uint8_t v = 0;
        take(&v, 1);
        return v;
    }
    std::uint32_t read_u32() { return read_le<std::uint32_t>(); }
    std::int32_t read_i32() { return static_cast<std::int32_t>(read_u32()); }
    std::uint64_t read_u64() { return read_le<std::uint64_t>(); }
    float read_f32() { return std::bit_cast<float>(read_u32()); }
    bool read_bool() {
        std::uint8_t b = 0;
        if (!take(&b, 1)) return false;
        if (b > 1) [[unlikely]] {
            fail(ReadError::invalid_bool(b));
            return false;
        }
        return b == 1;
    }
    // An optional value's tag: true for present, false for absent (also after a failure).
    bool read_option_tag() {
        std::uint8_t b = 0;
        if (!take(&b, 1)) return false;
        if (b > 1) [[unlikely]] {
            fail(ReadError::invalid_tag(b));
            return false;
        }
        return b == 1;
    }
    // An enumeration's variant index, checked against its number of variants.
    std::uint32_t read_enum_index(std::uint32_t variant_count);
    std::string read_text();

    // The element count of a list; read the elements with `read_list`.
    std::uint64_t read_count() { return read_u64(); }

private:
    bool take(void* out, std::size_t n) {
        if (failed()) [[unlikely]]
            return false;
        if (left_ < n) [[unlikely]] {
            fail(ReadError::end_of_file());
            return false;
        }
        std::memcpy(out, data_, n);
        data_ += n;
        left_ -= n;
        return true;
    }

    template <class U>
    U read_le() {
        std::uint8_t b[sizeof(U)];
        if (!take(b, sizeof b)) return 0;
        if constexpr (std::endian::native == std::endian::little) {
            U v;
            std::memcpy(&v, b, sizeof v);
            return v;
        } else {
            U v = 0;
            for (std::size_t i = 0; i < sizeof v; ++i) v |= static_cast<U>(b[i]) << (8 * i);
            return v;
        }
    }

    const std::uint8_t* data_;
    std::size_t left_;
    std::optional<ReadError> error_;
};

// Reads a u64 count and then that many elements, and stops at the first failure. Up front it
// reserves at most LIST_RESERVE_LIMIT bytes, and no more elements than the bytes left could
// hold at `min_element_bytes` (the smallest encoding of one element) each, so a damaged count
// in a short input stays cheap. The element reader is either `read_element(ByteReader&) -> T`
// or `read_element(ByteReader&, T&)`, the latter filling a default-constructed element in place.
template <class T, class ReadElement>
std::vector<T> read_list(ByteReader& reader, ReadElement&& read_element, std::size_t min_element_bytes = 1) {
    std::vector<T> out;
    const std::uint64_t count = reader.read_count();
    if (reader.failed() || count == 0) return out;
    constexpr std::size_t cap = std::max<std::size_t>(1, LIST_RESERVE_LIMIT / sizeof(T));
    const std::size_t fit = reader.remaining() / std::max<std::size_t>(1, min_element_bytes);
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, std::min(cap, fit))));
    for (std::uint64_t i = 0; i < count; ++i) {
        if constexpr (std::is_invocable_v<ReadElement&, ByteReader&, T&>) {
            read_element(reader, out.emplace_back());
            if (reader.failed()) {
                out.pop_back();
                break;
            }
        } else {
            T element = read_element(reader);
            if (reader.failed()) break;
            out.push_back(std::move(element));
        }
    }
    return out;
}

// The field-count check of a record reader: before each field, `next()` checks that an
// element is left; if not, it records the invalid-length failure naming the record.
// Returns false once the reader has failed, so the caller can skip the remaining fields.
class RecordFields {
public:
    RecordFields(ByteReader& reader, std::size_t elements, std::string_view expectation)
        : reader_(reader), elements_(elements), expectation_(expectation) {}

    bool next() {
        if (reader_.failed()) return false;
        if (read_ >= elements_) {
            reader_.fail(ReadError::invalid_length(read_, expectation_));
            return false;
        }
        ++read_;
        return true;
    }

private:
    ByteReader& reader_;
    std::size_t elements_;
    std::string_view expectation_;
    std::size_t read_ = 0;
};

// Appends encoded values to a buffer the caller owns. Never fails.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& buffer) : buffer_(buffer) {}

    void write_u8(std::uint8_t v) { buffer_.push_back(v); }
    void write_u32(std::uint32_t v);
    void write_i32(std::int32_t v) { write_u32(static_cast<std::uint32_t>(v)); }
    void write_u64(std::uint64_t v);
    void write_f32(float v);
    void write_bool(bool v) { buffer_.push_back(v ? 1 : 0); }
    void write_option_tag(bool present) { buffer_.push_back(present ? 1 : 0); }
    void write_enum_index(std::uint32_t index) { write_u32(index); }
    void write_count(std::uint64_t count) { write_u64(count); }
    void write_text(std::string_view text);
    void write_raw(const void* data, std::size_t size);

    Bytes& buffer() { return buffer_; }

private:
    Bytes& buffer_;
};

// Encoded sizes of the variable-width values.
constexpr std::size_t text_encoded_size(std::string_view text) { return 8 + text.size(); }

}  // namespace tessarel
