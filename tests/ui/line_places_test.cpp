// The places of a text kept across its changes: after any change, those the
// region around it gives together with the old ones must be the places a
// walk of the whole new text finds.
#include "text/line_places.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

std::vector<std::uint32_t> offsets(const std::vector<LineBreak>& breaks) {
    std::vector<std::uint32_t> out;
    for (const LineBreak& b : breaks) out.push_back(b.at);
    return out;
}

std::vector<std::uint32_t> hard_offsets(const std::vector<LineBreak>& breaks) {
    std::vector<std::uint32_t> out;
    for (const LineBreak& b : breaks)
        if (b.hard) out.push_back(b.at);
    return out;
}

// Pieces a paragraph is made of and edits type or paste: words, blanks,
// punctuation that keeps a place or takes one away across blanks, numbers,
// line breaks, combining marks, flags (paired from the start of their run)
// and Thai, which ICU's dictionary splits into words.
struct Script {
    const char* name;
    std::vector<std::string> pieces;
};

const Script scripts[] = {
    {"Latin",
     {"research ", "state-of-the-art ", "methods", "; ", "(three) ", "phases", " ",       "  ", "!", "?", "»", "«",
      "\"",        "$12.50 ",           "1,000",   "—",  "/",        "\n",     "e\u0301", "a"}},
    {"Chinese",
     {"本项目", "由五个国家的", "合作伙伴组成", "，", "。", "「", "」", "（", "）", "研究", "a", " ", "\n", "ー",
      "っ"}},
    {"Thai",
     {"โครงการนี้", "ประกอบด้วย", "พันธมิตร", "จากห้าประเทศ", " ", "ซึ่งแต่ละฝ่าย", "มีประสบการณ์", "การวิจัย", "ในสาขาที่เกี่ยวข้อง",
      "มาหลายปี", "ก", "ๆ", "\n", "a"}},
    {"mixed",
     {"Crème ", "brûlée", " — ", "Καλημέρα, ", "研究资助申请。", "👩🏽‍🔬", "🇪🇺", "🇩", "1️⃣", "नमस्ते ",
      "ฉันรักภาษาไทย", " ", "\n", "\xE2\x82", "\xFF", "a"}},
};

std::string random_text(std::mt19937& random, const Script& script, std::size_t size) {
    std::string text;
    std::uniform_int_distribution<std::size_t> piece(0, script.pieces.size() - 1);
    while (text.size() < size) text += script.pieces[piece(random)];
    return text;
}

// A random change: a piece typed or pasted at a random byte (not always at
// a character's edge), a run deleted, or a run replaced.
std::string changed(std::mt19937& random, const Script& script, const std::string& text) {
    std::uniform_int_distribution<std::size_t> at(0, text.size());
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<std::size_t> length(1, 40);
    std::string out = text;
    const std::size_t first = at(random);
    const std::size_t taken = std::min(length(random), out.size() - first);
    switch (kind(random)) {
        case 0:  // typed
            out.insert(first, script.pieces[random() % script.pieces.size()]);
            break;
        case 1:  // deleted
            out.erase(first, taken);
            break;
        case 2:  // replaced
            out.replace(first, taken, random_text(random, script, length(random)));
            break;
        default:  // pasted
            out.insert(first, random_text(random, script, 4 * length(random)));
            break;
    }
    return out;
}

TEST(LinePlaces, AfterEveryChangeAreThoseOfTheWholeNewText) {
    for (const Script& script : scripts) {
        std::mt19937 random(26);
        TextSegmenter segmenter;
        TextSegmenter whole;
        LinePlaces places;
        std::string text = random_text(random, script, 12 * 1024);
        place_lines(segmenter, places, text);
        std::vector<LineBreak> expected;
        for (int change = 0; change < 300; ++change) {
            text = changed(random, script, text);
            place_lines(segmenter, places, text);
            find_line_breaks(whole, text, expected);
            ASSERT_EQ(offsets(places.at), offsets(expected)) << script.name << ", change " << change;
            ASSERT_EQ(hard_offsets(places.at), hard_offsets(expected)) << script.name << ", change " << change;
            ASSERT_EQ(places.text, text);
        }
    }
}

// What changed, in whole code points: what the glyphs are asked for.
TEST(LinePlaces, TellTheChangedBytesInWholeCharacters) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        std::size_t first;
        std::size_t last;
    };
    const Case cases[] = {
        {"typed at the end", "abc", "abcd", 3, 4},
        {"typed inside", "abcd", "abXcd", 2, 3},
        {"deleted", "abcd", "ad", 1, 1},
        {"the same", "abcd", "abcd", 0, 0},
        // é (C3 A9) for è (C3 A8): the common lead byte belongs to the change.
        {"a character's last byte", "xèy", "xéy", 1, 3},
        // 研 (E7 A0 94) before 究 (E7 A9 B6): their common lead byte likewise.
        {"one of two characters", "研", "究研", 0, 3},
        {"all of it", "", "новый", 0, 10},
    };
    for (const Case& c : cases) {
        TextSegmenter segmenter;
        LinePlaces places;
        place_lines(segmenter, places, c.before);
        const ChangedBytes got = place_lines(segmenter, places, c.after);
        EXPECT_EQ(got.first, c.first) << c.name;
        EXPECT_EQ(got.last, c.last) << c.name;
    }
}

// Let go, the places are found again for the next text, whole.
TEST(LinePlaces, LetGoAreFoundAgain) {
    TextSegmenter segmenter;
    LinePlaces places;
    place_lines(segmenter, places, "one two");
    let_go(places);
    EXPECT_TRUE(places.at.empty());
    place_lines(segmenter, places, "one two three");
    EXPECT_EQ(offsets(places.at), (std::vector<std::uint32_t>{4, 8, 13}));
}

}  // namespace
}  // namespace tessarel::testing
