// Character properties as Unicode's data gives them.
#include "text/char_properties.h"

#include "text_field/text_rows.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tessarel::testing {
namespace {

TEST(CharProperties, JoiningMarks) {
    const struct {
        char32_t c;
        bool joins;
    } cases[] = {
        {0x0301, true},                      // combining acute accent
        {0x093F, true},                      // Devanagari vowel sign i, a spacing mark
        {0x05B8, true},                      // Hebrew point qamats
        {0x200D, true},                      // zero-width joiner
        {0xFE0F, true},                      // variation selector 16
        {0xE0100, true},                     // ideographic variation selector
        {0x1F3FD, true},                     // skin tone
        {0xE0067, true},                     // tag letter g
        {0x20E3, true},                      // combining enclosing keycap
        {'a', false},     {0x1F469, false},  // woman
        {0x1F1EA, false},                    // regional indicator
        {0x200C, true},                      // zero-width non-joiner: Extend too
        {0, false},       {'\t', false},    {stray_byte_base + 0xCC, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cluster_join(c.c) == ClusterJoin::previous, c.joins) << std::hex << static_cast<std::uint32_t>(c.c);
}

TEST(CharProperties, PrependedSigns) {
    EXPECT_TRUE(joins_next_character(0x0600));   // Arabic number sign
    EXPECT_TRUE(joins_next_character(0x110BD));  // Kaithi number sign
    EXPECT_FALSE(joins_next_character('a'));
    EXPECT_FALSE(joins_next_character(0x0301));
    EXPECT_EQ(cluster_join(0x0600), ClusterJoin::next);
    EXPECT_EQ(cluster_join(0x0301), ClusterJoin::previous);
    EXPECT_EQ(cluster_join(0x4E00), ClusterJoin::none);
    EXPECT_EQ(cluster_join(stray_byte_base + 0xD8), ClusterJoin::none);
}

TEST(CharProperties, LettersSelectorsAndBlanks) {
    EXPECT_TRUE(is_variation_selector(0xFE0E));
    EXPECT_TRUE(is_variation_selector(0xE01EF));
    EXPECT_FALSE(is_variation_selector(0x200D));
    EXPECT_TRUE(is_letter(0x6771));  // 東
    EXPECT_TRUE(is_letter(0x0915));  // Devanagari ka
    EXPECT_FALSE(is_letter(0x0301));
    for (const std::uint32_t c : {0x20, 0x09, 0x3000, 0xA0}) EXPECT_TRUE(is_blank(c)) << std::hex << c;
    for (const std::uint32_t c : {0x0Au, 0x61u, 0x200Bu, stray_byte_base + 0x20u})
        EXPECT_FALSE(is_blank(c)) << std::hex << c;
    for (const std::uint32_t c : {0x20u, 0x0Au, 0x0Du, 0x3000u, 0x2028u})
        EXPECT_TRUE(is_white_space(c)) << std::hex << c;
    for (const std::uint32_t c : {0x61u, 0x200Bu, 0u, stray_byte_base + 0x20u})
        EXPECT_FALSE(is_white_space(c)) << std::hex << c;
    EXPECT_FALSE(is_letter(stray_byte_base + 'a'));
}

}  // namespace
}  // namespace tessarel::testing
