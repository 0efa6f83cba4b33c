// The one UTF-8 decoder: which bytes make a character, which stand alone,
// and that the glyph requests count the same pieces as the rows, so that a
// character after a stray byte gets its glyph and is drawn with it.

#include "field_fixture.h"

#include "text_field/wrapped_label.h"
#include "text/text_units.h"
#include "model/byte_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

constexpr char32_t stray(unsigned char byte) { return stray_byte_base + byte; }

// Units of byte strings by the rules of UTF-8: a lead byte and the
// continuation bytes it asks for make one character when the result is the
// shortest form of a code point up to U+10FFFF that is no surrogate; every
// other byte is a unit of its own, and the next byte starts afresh.
TEST(TextUnits, EveryByteOfNoValidSequenceIsAUnitOfItsOwn) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string units;
    };
    const std::vector<Case> cases = {
        {"ASCII and NUL", std::string("a\0b", 3), {U'a', 0, U'b'}},
        {"two, three and four bytes", "é€😀", {0xE9, 0x20AC, 0x1F600}},
        {"lowest and highest", "\xC2\x80\xF4\x8F\xBF\xBF", {0x80, 0x10FFFF}},
        {"two-byte overlong", "\xC0\xAF\xC1\xBF", {stray(0xC0), stray(0xAF), stray(0xC1), stray(0xBF)}},
        {"three-byte overlong", "\xE0\x80\xAF", {stray(0xE0), stray(0x80), stray(0xAF)}},
        {"four-byte overlong", "\xF0\x80\x80\xAF", {stray(0xF0), stray(0x80), stray(0x80), stray(0xAF)}},
        {"surrogates",
         "\xED\xA0\x80\xED\xBF\xBF",
         {stray(0xED), stray(0xA0), stray(0x80), stray(0xED), stray(0xBF), stray(0xBF)}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {stray(0xF4), stray(0x90), stray(0x80), stray(0x80)}},
        {"lead bytes never used", "\xF5\xFE\xFF", {stray(0xF5), stray(0xFE), stray(0xFF)}},
        {"lone continuation", "a\x80z", {U'a', stray(0x80), U'z'}},
        {"truncated at the end", "a\xE2\x82", {U'a', stray(0xE2), stray(0x82)}},
        {"truncated four bytes", "\xF0\x9F\x98", {stray(0xF0), stray(0x9F), stray(0x98)}},
        {"truncated before a character", "\xE2Ж", {stray(0xE2), 0x416}},
        {"truncated before an emoji", "\xF0😀", {stray(0xF0), 0x1F600}},
        {"truncated before ASCII", "\xE2\x82x", {stray(0xE2), stray(0x82), U'x'}},
        {"truncated before NUL", std::string("\xE2\0x", 3), {stray(0xE2), 0, U'x'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode_units(c.bytes), c.units) << c.name;
        EXPECT_EQ(encode_units(c.units), c.bytes) << c.name;
        // Unit by unit, with the sizes adding up to the bytes.
        std::size_t at = 0;
        for (const char32_t expected : c.units) {
            ASSERT_LT(at, c.bytes.size()) << c.name;
            const TextUnit unit = decode_unit(c.bytes, at);
            EXPECT_EQ(unit.code, expected) << c.name << " at " << at;
            at += unit.size;
        }
        EXPECT_EQ(at, c.bytes.size()) << c.name;
    }
}

// Text entering a field: each maximal invalid subsequence (the longest start
// of a sequence that could still have become valid, else one byte) is one
// U+FFFD, as Unicode recommends; valid UTF-8 stays byte for byte.
TEST(TextUnits, ValidUtf8ReplacesEachMaximalInvalidSubsequence) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        const char* name;
        std::string bytes;
        std::string valid;
    };
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"ASCII and NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"two, three and four bytes", "é€😀", "é€😀"},
        {"edges of the ranges", "\xC2\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
         "\xC2\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"},
        {"U+FFFD itself", r + "x", r + "x"},
        {"Latin-1 letter, lone continuation", "caf\xE9 12\x80", "caf" + r + " 12" + r},
        {"truncated three bytes at the end", "\xE2\x82", r},
        {"truncated before ASCII", "\xE2\x82x", r + "x"},
        {"truncated four bytes before an emoji", "\xF0\x9F\x98😀", r + "😀"},
        {"truncated before a lead byte", "\xE1\x80\xE1\x80\x80", r + "\xE1\x80\x80"},
        {"lone lead at the end", "a\xC2", "a" + r},
        {"two-byte overlong", "\xC0\xAF", r + r},
        {"three-byte overlong", "\xE0\x80\xAF", r + r + r},
        {"four-byte overlong", "\xF0\x80\x80\xAF", r + r + r + r},
        {"encoded surrogate", "\xED\xA0\x80", r + r + r},
        {"above U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"lead bytes never used", "\xF5\xFE\xFF", r + r + r},
        {"Unicode's example", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         "a" + r + r + r + "b" + r + "c" + r + r + "d"},
        {"NUL after a truncated sequence", std::string("\xE2\0x", 3), r + std::string("\0x", 2)},
    };
    for (const Case& c : cases) {
        const std::string valid = valid_utf8(c.bytes);
        EXPECT_EQ(valid, c.valid) << c.name;
        EXPECT_EQ(check_utf8(ByteSpan(reinterpret_cast<const std::uint8_t*>(valid.data()), valid.size())), std::nullopt)
            << c.name;
    }
}

// The code points the atlas is asked for: one per unit, a stray byte as the
// replacement character it is drawn as.
TEST(TextUnits, CodePointsAreTheUnitsAsDrawn) {
    const struct {
        std::string bytes;
        std::vector<char32_t> shown;
    } cases[] = {
        {"\xE2Ж", {0xFFFD, 0x416}},
        {"\xF0🦜", {0xFFFD, 0x1F99C}},
        {"\xED\xA0\x80λ", {0xFFFD, 0xFFFD, 0xFFFD, 0x3BB}},
        {"a\xFF!", {U'a', 0xFFFD, U'!'}},
    };
    for (const auto& c : cases) EXPECT_EQ(code_points(c.bytes), c.shown) << c.bytes;
}

// A character right after a stray lead byte is asked for and drawn with its
// own glyph, in a note field and in a preview label alike.
class AfterAStrayByte : public FieldTest {};

TEST_F(AfterAStrayByte, ACharacterGetsItsGlyphAndIsDrawnWithIt) {
    // Letters no other test shows: the atlas lacks them until asked.
    const std::string cyrillic = "\xE2\xD2\x8A";       // a stray lead byte, then U+048A
    const std::string emoji = "\xF0\xF0\x9F\xA6\x9A";  // a stray lead byte, then U+1F99A
    const std::u32string wanted = U"\u048A\U0001F99A";
    for (const char32_t c : wanted)
        ASSERT_EQ(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
            << "another test asked for U+" << std::hex << static_cast<unsigned>(c);
    RowCache labels;
    const std::string label_text = "label " + cyrillic + " " + emoji;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(900.0f, 700.0f));
        ImGui::Begin(window_name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        font = ImGui::GetFont();  // each growth publishes an atlas of new fonts
        wrapped_field(field_label, text, "", 600.0f, 4.0f, 0.0f, &rows);
        wrapped_label(label_text, labels);
        ImGui::End();
    };
    text = "field " + cyrillic + " " + emoji;
    driver.run_frames(3);
    for (const char32_t c : wanted) {
        SCOPED_TRACE(::testing::Message() << "U+" << std::hex << static_cast<unsigned>(c));
        const ImFontGlyph* glyph = font->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(glyph, nullptr);
        EXPECT_NE(glyph, font->FallbackGlyph);
        // Once in the field's row and once in the label's.
        EXPECT_EQ(driver.glyph_quads(*glyph, window_name).size(), 2u);
    }
}

}  // namespace
}  // namespace tessarel::testing
