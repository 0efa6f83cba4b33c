/*
 * Decodes UTF-8 into units that keep every byte, turns invalid input into U+FFFD, and finds unit
 * boundaries from any byte offset. decode_unit is the one decoder: a byte that starts no valid
 * sequence becomes stray_byte_base plus its value and takes one byte. encode_units writes those
 * bytes back as they were, so decoding and encoding again gives back the same bytes. The steps
 * backward call decode_unit at up to three earlier bytes, since a UTF-8 sequence is at most four
 * bytes long.
 */
#include "text/text_units.h"

namespace tessarel {

namespace {

// What a lead byte starts: the sequence's length (0 for a byte that starts
// none), the bits it carries, and the least code point the sequence may
// encode (a smaller one is overlong).
struct Lead {
    std::uint32_t size = 0;
    char32_t bits = 0;
    char32_t least = 0;
};

// 0xC0 and 0xC1 could only start overlong pairs, and leads from 0xF5 up would pass U+10FFFF, so
// these get size 0. Every 0xE0..0xEF lead is taken here, and decode_unit rejects their overlong
// and surrogate values afterwards. Example: 0xE2 gives size 3 and bits 0x2.
constexpr Lead lead_of(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return Lead{2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0) return Lead{3, lead & 0x0Fu, 0x800};
    if (lead >= 0xF0 && lead <= 0xF4) return Lead{4, lead & 0x07u, 0x10000};
    return Lead{};
}

void append_unit(std::string& out, char32_t c) {
    // A stray unit gets back its raw byte: 0x1100FF writes 0xFF.
    if (is_stray_byte(c)) {
        out.push_back(static_cast<char>(c - stray_byte_base));
    } else if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

// Example: C3 A9 gives bits 0x03, then (0x03 << 6) | 0x29 = 0xE9 with size 2. The overlong E0 80
// 80 decodes to 0, which is below 0x800, so it becomes the stray 0x1100E0 of size 1.
TextUnit decode_unit(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const TextUnit stray{stray_byte_base + lead, 1};
    if (lead < 0x80) return TextUnit{lead, 1};
    const Lead sequence = lead_of(lead);
    if (sequence.size == 0) return stray;
    const std::uint32_t size = sequence.size;
    char32_t code = sequence.bits;
    // The precondition at < text.size() keeps this subtraction from wrapping. A sequence cut off
    // by the text's end is stray.
    if (text.size() - at < size) return stray;
    for (std::uint32_t k = 1; k < size; ++k) {
        const unsigned char b = byte(at + k);
        if ((b & 0xC0) != 0x80) return stray;
        code = (code << 6) | (b & 0x3F);
    }
    // This rejects overlong forms, values above U+10FFFF (such as F4 90 80 80) and surrogates
    // (such as ED A0 80).
    if (code < sequence.least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return stray;
    return TextUnit{code, size};
}

namespace {

// The bytes from `at` that begin a valid sequence: its whole length when the
// sequence is complete, else the maximal subpart (at least the lead byte).
// `complete` tells the two apart.
std::size_t valid_prefix(std::string_view text, std::size_t at, bool& complete) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    complete = true;
    if (lead < 0x80) return 1;
    const Lead sequence = lead_of(lead);
    complete = false;
    if (sequence.size == 0) return 1;
    // Where the second byte may lie: narrower after the leads that could
    // start an overlong form, a surrogate or a value above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    std::size_t k = 1;
    for (; k < sequence.size && at + k < text.size(); ++k) {
        const unsigned char b = byte(at + k);
        if (b < low || b > high) break;
        // Only the second byte has the narrower range; the later bytes may be any continuation
        // byte.
        low = 0x80;
        high = 0xBF;
    }
    // A loop stopped by a bad byte or by the text's end leaves k below size. That k is the maximal
    // subpart valid_utf8 replaces.
    complete = k == sequence.size;
    return k;
}

}  // namespace

// With valid input it returns a copy at once. Otherwise it keeps the valid stretches and writes
// one U+FFFD for each maximal subpart. Example: "a\xE2\x82" gives "a" then one U+FFFD, since E2 82
// is a two-byte prefix cut off by the end.
std::string valid_utf8(std::string_view text) {
    std::size_t i = 0;
    bool complete = true;
    std::size_t size = 0;
    const auto skip_valid = [&] {
        while (i < text.size()) {
            if (static_cast<unsigned char>(text[i]) < 0x80) {
                ++i;
                continue;
            }
            size = valid_prefix(text, i, complete);
            if (!complete) return;
            i += size;
        }
    };
    skip_valid();
    if (i == text.size()) return std::string(text);
    std::string out;
    // Each U+FFFD is three bytes and stands for at least one input byte, so the output can be
    // longer than the input.
    out.reserve(text.size() + 2);
    std::size_t kept = 0;
    while (i < text.size()) {
        out.append(text.substr(kept, i - kept));
        out.append("\xEF\xBF\xBD");  // U+FFFD
        // skip_valid left size holding the length of the invalid subpart found at i.
        i += size;
        kept = i;
        skip_valid();
    }
    out.append(text.substr(kept));
    return out;
}

std::u32string decode_units(std::string_view text) {
    std::u32string units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const TextUnit u = decode_unit(text, i);
        units.push_back(u.code);
        // Every unit is at least one byte long, so the loop always moves forward.
        i += u.size;
    }
    return units;
}

std::string encode_units(std::u32string_view units) {
    std::string text;
    text.reserve(units.size());
    for (const char32_t c : units) append_unit(text, c);
    return text;
}

namespace {

constexpr std::size_t longest_sequence = 4;

bool valid_at(std::string_view text, std::size_t at, TextUnit& unit) {
    unit = decode_unit(text, at);
    // ASCII and valid sequences count; stray bytes do not.
    return unit.code < stray_byte_base;
}

}  // namespace

std::size_t unit_start(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    TextUnit unit;
    // Example: C3 A9 with at 1: the sequence at 0 is two bytes long and covers 1, so the result is
    // 0. When no valid sequence covers at, the byte at at is a unit of its own.
    for (std::size_t back = 1; back < longest_sequence && back <= at; ++back) {
        const std::size_t from = at - back;
        if (valid_at(text, from, unit) && from + unit.size > at) return from;
    }
    return at;
}

std::size_t previous_unit_start(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    if (at > text.size()) at = text.size();
    TextUnit unit;
    // A valid sequence must end exactly at at. Otherwise the byte before at is a unit by itself,
    // either ASCII or stray.
    for (std::size_t back = 2; back <= longest_sequence && back <= at; ++back) {
        const std::size_t from = at - back;
        if (valid_at(text, from, unit) && unit.size == back) return from;
    }
    return at - 1;
}

bool is_stray_byte(std::string_view text, std::size_t at) {
    // An offset at or past the end is never stray.
    return at < text.size() && decode_unit(text, at).code >= stray_byte_base;
}

}  // namespace tessarel
