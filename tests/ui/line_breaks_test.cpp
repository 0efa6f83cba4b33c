// Where rows may end, by UAX #14. Each case marks every place with '|'
// (segment_marks.h), the text's end included; the places come from the
// standard's rules, named beside the cases.
#include "segment_marks.h"

#include "text/line_breaks.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tessarel::testing {
namespace {

using namespace std::string_view_literals;

struct Case {
    const char* name;
    std::string_view written;
};

std::vector<std::size_t> places(const std::vector<LineBreak>& breaks) {
    std::vector<std::size_t> out;
    for (const LineBreak& b : breaks) out.push_back(b.at);
    return out;
}

TEST(LineBreaks, FollowTheRulesOfEachScript) {
    const Case cases[] = {
        // After blanks and after each hyphen (LB21: none before it).
        {"hyphens", "The |long-|term |state-|of-|the-|art |method|"},
        // On both sides of an em dash (B2); after a slash, not before it (LB13).
        {"dash and slash", "word|—|word |and/|or|"},
        // No break before closing punctuation (LB13/16: 」、。）) nor after
        // opening punctuation (LB14: 「（); none before small kana (CJ as NS);
        // anywhere else between ideographs and kana (ID).
        {"Japanese", "「東|京」|（と|う|きょ|う）|は、|日|本|の|首|都|で|す。|"},
        {"Chinese", "研|究|（初|稿）|完|成|了。|我|们，|你|们、|他|们|"},
        // Korean: after the space and, by the default rules, between syllables
        // (H2/H3 are broken like ideographs); none before the full stop (IS).
        {"Korean", "한|국|어 |문|장.|"},
        // Thai has no spaces: ICU's dictionary finds the words.
        {"Thai", "ฉัน|รัก|ภาษา|ไทย|"},
        // Marks never start a row (LB9): only the spaces break.
        {"Devanagari", "नमस्ते |दुनिया|"},
        {"Arabic", "بِسْمِ |اللَّهِ|"},
        {"Hebrew", "שָׁלוֹם |עוֹלָם|"},
        // Emoji break like ideographs, never inside a ZWJ sequence (LB8a), a
        // skin-toned emoji (LB30b) or a flag (LB30a: pairs of indicators).
        {"emoji", "👩🏽‍🔬|👨‍👩‍👧|🇪🇺|🇩🇪|👍🏽|"},
        // Where UAX #14 alone splits a cluster: a mark after a space is a
        // letter (LB10); a skin tone breaks after anything but an emoji base
        // (LB30b); a prepended sign is a letter like any other (LB31).
        {"clusters split", "a |\u0301b |x|🏽|一|🏽|\u0600|一|a\u0600|一|"},
        // A tab breaks after, not before (BA); NUL joins what precedes (CM).
        {"tab and NUL", "a\t|b\0c |d|"sv},
        // Stray bytes break like letters: never between them nor beside a letter.
        {"stray bytes",
         "ab\xE4\xB8"
         "cd |\xFF\xFE |x\xC0\x80y|"},
    };
    TextSegmenter segmenter;
    std::vector<LineBreak> breaks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MarkedText expected = marked(c.written);
        find_line_breaks(segmenter, expected.text, breaks);
        EXPECT_EQ(places(breaks), expected.marks);
        for (const LineBreak& b : breaks) EXPECT_FALSE(b.hard) << b.at;
    }
}

// Each case marks with '|' the places of UAX #14 that fall inside a grapheme
// cluster; every other place splits none.
TEST(LineBreaks, PlacesInsideAClusterAreTold) {
    const Case cases[] = {
        {"mark after a space", "a |\u0301b c"},
        {"skin tone after a letter, an ideograph, an emoji base", "x|🏽 一|🏽 👍🏽"},
        {"prepended sign", "\u0600|一 a\u0600|一"},
        {"none", "The long-term 東京」は、 👩🏽‍🔬 🇪🇺 नमस्ते"},
    };
    TextSegmenter segmenter;
    std::vector<LineBreak> breaks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MarkedText expected = marked(c.written);
        find_line_breaks(segmenter, expected.text, breaks);
        std::vector<std::size_t> splitting;
        for (const LineBreak& b : breaks)
            if (splits_cluster(segmenter, expected.text, b.at)) splitting.push_back(b.at);
        EXPECT_EQ(splitting, expected.marks);
    }
}

TEST(LineBreaks, OnlyLineFeedsAreHard) {
    struct Expected {
        std::size_t at;
        bool hard;
    };
    const struct {
        const char* name;
        std::string_view text;
        std::vector<Expected> breaks;
    } cases[] = {
        // No break before a line break (LB6): "two \n" breaks after the '\n' only.
        {"line feeds", "one\ntwo \n\nthree", {{4, true}, {9, true}, {10, true}, {15, false}}},
        {"ends with one", "a\n", {{2, true}}},
        // A mark right after a line break starts a cluster of its own (GB4).
        {"mark after one", "a\n\u0301b", {{2, true}, {5, false}}},
        // "\r\n" is one line break (LB5).
        {"carriage return and line feed", "one\r\ntwo", {{5, true}, {8, false}}},
        // Mandatory breaks of other kinds are opportunities only.
        {"carriage return alone", "a\rb", {{2, false}, {3, false}}},
        {"line separator", "a\u2028b", {{4, false}, {5, false}}},
        {"empty", "", {}},
    };
    TextSegmenter segmenter;
    std::vector<LineBreak> breaks;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        find_line_breaks(segmenter, c.text, breaks);
        ASSERT_EQ(breaks.size(), c.breaks.size());
        for (std::size_t k = 0; k < breaks.size(); ++k) {
            EXPECT_EQ(breaks[k].at, c.breaks[k].at) << k;
            EXPECT_EQ(breaks[k].hard, c.breaks[k].hard) << k;
        }
    }
}

// One segmenter serves text after text: nothing of the one before stays.
TEST(LineBreaks, OneSegmenterForManyTexts) {
    TextSegmenter segmenter;
    std::vector<LineBreak> breaks;
    find_line_breaks(segmenter, "a long text with many words in it", breaks);
    std::string text = "short one";
    find_line_breaks(segmenter, text, breaks);
    EXPECT_EQ(places(breaks), (std::vector<std::size_t>{6, 9}));
    text = "東京";
    find_line_breaks(segmenter, text, breaks);
    EXPECT_EQ(places(breaks), (std::vector<std::size_t>{3, 6}));
}

}  // namespace
}  // namespace tessarel::testing
