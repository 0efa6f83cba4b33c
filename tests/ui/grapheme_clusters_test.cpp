// Grapheme clusters by UAX #29 and what one Backspace removes. Each cluster
// case marks the end of every cluster with '|' (segment_marks.h).
#include "segment_marks.h"

#include "text/grapheme_clusters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace tessarel::testing {
namespace {

using namespace std::string_view_literals;

struct Case {
    const char* name;
    std::string_view written;
};

const Case cluster_cases[] = {
    // GB9: marks stay with their base.
    {"base with two marks", "e\u0301\u0323|x|"},
    {"Arabic", "بِ|سْ|مِ|"},
    {"Hebrew", "שָׁ|ל|וֹ|ם|"},
    // GB9a: spacing vowel signs; GB9c: a conjunct (consonant, virama,
    // consonant) is one cluster.
    {"Devanagari", "न|म|स्ते|हि|न्दी|"},
    // GB6-8: a Hangul syllable made of jamo.
    {"Hangul jamo", "\u1100\u1161\u11A8|한|"},
    // GB11: a ZWJ sequence; GB9: a skin tone; GB12/13: flags pair up their
    // indicators; a keycap is a digit, VS16 and U+20E3.
    {"emoji", "👩🏽‍🔬|👨‍👩‍👧|🇪🇺|🇩🇪|1️⃣|👍🏽|❤️|"},
    // GB3-5: "\r\n" is one cluster; a control stands alone, and a mark after
    // it is a cluster of its own.
    {"controls", "\r\n|\t|\u0301|a|\0|\u0301|b|"sv},
    // A stray byte stands alone like a control, each byte of a truncated
    // sequence too; a mark after one is a cluster of its own.
    {"truncated 3-byte", "a|\xE4|\xB8|b|"},
    {"truncated 4-byte", "\xF0|\x9F|\x98|x|"},
    {"stray then mark", "\xFF|\u0301|e\u0301|"},
    {"overlong and surrogate", "\xC0|\x80|\xED|\xA0|\x80|"},
    {"NUL between clusters", "e\u0301|\0|👍🏽|\0|\xFE|"sv},
};

TEST(GraphemeClusters, EndsFollowTheRules) {
    TextSegmenter segmenter;
    std::vector<std::size_t> ends;
    for (const Case& c : cluster_cases) {
        SCOPED_TRACE(c.name);
        const MarkedText expected = marked(c.written);
        find_cluster_ends(segmenter, expected.text, ends);
        EXPECT_EQ(ends, expected.marks);
    }
}

TEST(GraphemeClusters, StepsAndTestsAgreeWithTheEnds) {
    TextSegmenter segmenter;
    for (const Case& c : cluster_cases) {
        SCOPED_TRACE(c.name);
        const MarkedText expected = marked(c.written);
        const std::string& text = expected.text;
        std::vector<std::size_t> forward;
        // Bounded, should a step fail to move.
        for (std::size_t at = 0; at < text.size() && forward.size() <= text.size();)
            forward.push_back(at = next_cluster_boundary(segmenter, text, at));
        EXPECT_EQ(forward, expected.marks);

        std::vector<std::size_t> backward;
        for (std::size_t at = text.size(); at > 0 && backward.size() <= text.size();)
            backward.push_back(at = previous_cluster_boundary(segmenter, text, at));
        std::vector<std::size_t> starts{0};
        starts.insert(starts.end(), expected.marks.begin(), expected.marks.end() - 1);
        std::reverse(starts.begin(), starts.end());
        EXPECT_EQ(backward, starts);

        for (std::size_t at = 0; at <= text.size(); ++at) {
            const bool boundary = at == 0 || std::count(expected.marks.begin(), expected.marks.end(), at) > 0;
            EXPECT_EQ(is_cluster_boundary(segmenter, text, at), boundary) << at;
        }
    }
}

// An offset inside a character counts as its start: no step lands inside it.
TEST(GraphemeClusters, OffsetsInsideACharacter) {
    TextSegmenter segmenter;
    const std::string text = "é👍🏽x";  // bytes 0-1, 2-9, 10
    EXPECT_EQ(next_cluster_boundary(segmenter, text, 1), 2u);
    EXPECT_EQ(previous_cluster_boundary(segmenter, text, 1), 0u);
    EXPECT_EQ(next_cluster_boundary(segmenter, text, 5), 10u);
    EXPECT_EQ(previous_cluster_boundary(segmenter, text, 7), 2u);
    EXPECT_EQ(next_cluster_boundary(segmenter, text, 99), text.size());
    EXPECT_EQ(previous_cluster_boundary(segmenter, text, 99), 10u);
    EXPECT_EQ(next_cluster_boundary(segmenter, "", 0), 0u);
    EXPECT_EQ(previous_cluster_boundary(segmenter, "", 0), 0u);
}

// Each case marks where the text that a Backspace at its end removes starts.
TEST(Backspace, RemovesAClusterOrTheLastMark) {
    const Case cases[] = {
        {"letter", "a|b"},
        {"last of two marks", "e\u0301|\u0323"},
        {"Arabic mark", "ب|ِ"},
        {"Hebrew mark", "שָ|ׁ"},
        {"vowel sign", "क|ि"},
        {"conjunct's last letter", "स्|त"},
        {"ZWJ sequence", "x|👩🏽‍🔬"},
        {"family", "|👨‍👩‍👧"},
        {"second flag", "🇪🇺|🇩🇪"},
        {"keycap", "|1️⃣"},
        {"skin tone", "|👍🏽"},
        {"emoji with VS16", "|❤️"},
        {"ideograph with its variation selector", "|葛\U000E0100"},
        {"Hangul syllable", "|한"},
        {"line break", "a|\r\n"},
        {"stray byte", "a\xE4|\xB8"},
        {"mark after a stray byte", "\xFF|\u0301"},
        {"NUL", "e\u0301|\0"sv},
        {"text start", "|"},
    };
    TextSegmenter segmenter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MarkedText expected = marked(c.written);
        ASSERT_EQ(expected.marks.size(), 1u);
        EXPECT_EQ(backspace_start(segmenter, expected.text, expected.text.size()), expected.marks[0]);
    }
}

}  // namespace
}  // namespace tessarel::testing
