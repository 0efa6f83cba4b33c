/*
 * Tests the guide's layout helpers without a window, using a measure that counts characters, so
 * every width is a whole count. layout_justified fills lines greedily and spreads every line but
 * the last to both edges in whole pixels. It also drops empty words and breaks an overlong word
 * between characters. line_runs turns laid lines into drawn runs, and the last tests check the
 * guide's text sizes and colours and the cells of its central strips.
 */
#include "guide/central_strip.h"
#include "guide/justified_text.h"
#include "guide/text_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace tessarel {
namespace {

// One unit per character (not per byte), so multi-byte characters measure as one.
float chars(std::string_view s) {
    // Counts only bytes that are not UTF-8 continuation bytes (10xxxxxx); for example, the three
    // bytes of U+2014 count as one.
    float n = 0.0f;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 1.0f;
    return n;
}

// Each word is followed by a bar, so a test compares the words and their order across all lines at
// once.
std::string joined(const std::vector<LaidLine>& lines) {
    std::string out;
    for (const LaidLine& line : lines)
        for (const PlacedWord& word : line) out += std::string(word.text) + "|";
    return out;
}

// Right edge in the chars measure: where the last word starts plus its character count.
float right_edge(const LaidLine& line) { return line.back().x + chars(line.back().text); }

TEST(JustifiedLayout, SpreadsEveryLineButTheLastToBothEdges) {
    const std::string text = "aa bbb c dddd ee f ggggg hh iii j kk";
    const float width = 12.0f;
    const auto lines = layout_justified(text, width, 1.0f, chars);
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_FLOAT_EQ(lines[i].front().x, 0.0f) << "line " << i;
        EXPECT_FLOAT_EQ(right_edge(lines[i]), width) << "line " << i;
        for (std::size_t k = 1; k < lines[i].size(); ++k)
            EXPECT_GE(lines[i][k].x, lines[i][k - 1].x + chars(lines[i][k - 1].text) + 1.0f - 1e-4f);
    }
    // The last line keeps ordinary spaces.
    const LaidLine& last = lines.back();
    for (std::size_t k = 1; k < last.size(); ++k)
        EXPECT_FLOAT_EQ(last[k].x, last[k - 1].x + chars(last[k - 1].text) + 1.0f);
    EXPECT_LE(right_edge(last), width);
    EXPECT_EQ(joined(lines), "aa|bbb|c|dddd|ee|f|ggggg|hh|iii|j|kk|");
}

TEST(JustifiedLayout, FillsLinesGreedilyWithoutOverflow) {
    // "aaaa bbbb" is exactly 9 wide and must share a line; "cccc" goes below.
    const auto lines = layout_justified("aaaa bbbb cccc", 9.0f, 1.0f, chars);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[1].size(), 1u);
}

TEST(JustifiedLayout, ShortTextIsOneUnspreadLine) {
    // "a" is one wide and the space is one, so "b" starts at 2.
    const auto lines = layout_justified("a b", 50.0f, 1.0f, chars);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0][1].x, 2.0f);
}

TEST(JustifiedLayout, RepeatedAndEdgeSpacesAreNoWords) {
    // Leading, trailing and repeated spaces give no empty words, and text of spaces alone or no
    // text gives no lines.
    const auto lines = layout_justified("  a   b  ", 50.0f, 1.0f, chars);
    EXPECT_EQ(joined(lines), "a|b|");
    EXPECT_TRUE(layout_justified("   ", 50.0f, 1.0f, chars).empty());
    EXPECT_TRUE(layout_justified("", 50.0f, 1.0f, chars).empty());
}

TEST(JustifiedLayout, LoneWordOnAFullLineStaysAtTheLeft) {
    // "abcdefgh ij" measures 11, more than 9, so "abcdefgh" fills the first line alone and stays
    // at 0 without spreading.
    const auto lines = layout_justified("abcdefgh ij", 9.0f, 1.0f, chars);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 1u);
    EXPECT_FLOAT_EQ(lines[0][0].x, 0.0f);
}

TEST(JustifiedLayout, WordWiderThanTheLineIsBrokenBetweenCharacters) {
    // Eight three-byte characters in a four-wide line: two whole-character fragments.
    const std::string word = "\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014";
    const std::string text = "x " + word;
    const auto lines = layout_justified(text, 4.0f, 1.0f, chars);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1][0].text, "\u2014\u2014\u2014\u2014");
    EXPECT_EQ(lines[2][0].text, "\u2014\u2014\u2014\u2014");
    // Even a line narrower than one character makes progress.
    EXPECT_EQ(layout_justified("abc", 0.5f, 1.0f, chars).size(), 3u);
}

TEST(JustifiedLayout, ExtraSpaceIsSpreadInWholePixels) {
    // Fractional word widths and space, as a scaled font gives them.
    const auto measure = [](std::string_view s) { return 1.37f * chars(s); };
    const float space = 2.3f;
    const float width = 25.0f;
    const auto lines = layout_justified("aa bbb c dddd ee f ggggg hh iii j kk llll m nn", width, space, measure);
    ASSERT_GE(lines.size(), 3u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const LaidLine& line = lines[i];
        // A line with one word has no gaps to check.
        if (line.size() < 2) continue;
        float narrowest = 1e9f;
        float widest = -1e9f;
        for (std::size_t k = 0; k < line.size(); ++k) {
            EXPECT_FLOAT_EQ(line[k].x, std::floor(line[k].x)) << "line " << i << " word " << k;
            if (k == 0) continue;
            // The pixels between the last one the word before covers and this word's first.
            const float gap = line[k].x - (line[k - 1].x + std::ceil(measure(line[k - 1].text)));
            EXPECT_FLOAT_EQ(gap, std::floor(gap)) << "line " << i << " word " << k;
            narrowest = std::min(narrowest, gap);
            widest = std::max(widest, gap);
        }
        // Across one line, the widest and narrowest gaps differ by at most one pixel.
        EXPECT_LE(widest - narrowest, 1.0f) << "line " << i;
        // Never much tighter than an ordinary space (a pixel at most, from the whole pixels).
        for (std::size_t k = 1; k < line.size(); ++k)
            EXPECT_GE(line[k].x - line[k - 1].x - measure(line[k - 1].text), space - 1.0f) << "line " << i;
        // The last word covers the last whole pixel of the line.
        EXPECT_FLOAT_EQ(line.back().x + std::ceil(measure(line.back().text)), width) << "line " << i;
    }
}

TEST(JustifiedLayout, WholePixelGapsDifferByOnePixelAtMostAndTheFirstTakeTheRest) {
    // Three words of 2 with spaces of 1 in a width of 11: 3 extra pixels over 2 gaps, 2 then 1.
    const auto lines = layout_justified("aa bb cc ddd", 11.0f, 1.0f, chars);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_FLOAT_EQ(lines[0][0].x, 0.0f);
    // The second word starts at 2 for "aa", plus the space, plus the 2 extra pixels of the first
    // gap, which gives 5.
    EXPECT_FLOAT_EQ(lines[0][1].x, 2.0f + 1.0f + 2.0f);
    // The third word starts at 9 and ends at 11, the full width.
    EXPECT_FLOAT_EQ(lines[0][2].x, 5.0f + 2.0f + 1.0f + 1.0f);
    EXPECT_FLOAT_EQ(right_edge(lines[0]), 11.0f);
}

TEST(JustifiedText, UnspreadLinesAreOneRunAndSpreadLinesGoWordByWord) {
    // "aa bb cc" is spread over the first line; "ddd ee" is the last line.
    const auto lines = layout_justified("aa bb cc ddd ee", 11.0f, 1.0f, chars);
    ASSERT_EQ(lines.size(), 2u);
    // With false, each word becomes a run at its laid-out x; with true, the line's words become
    // one run joined by single spaces at x 0.
    const std::vector<TextRun> spread = line_runs(lines[0], false);
    ASSERT_EQ(spread.size(), 3u);
    EXPECT_EQ(spread[1].text, "bb");
    EXPECT_FLOAT_EQ(spread[1].x, lines[0][1].x);
    const std::vector<TextRun> last = line_runs(lines[1], true);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].text, "ddd ee");
    EXPECT_FLOAT_EQ(last[0].x, 0.0f);
    // A lone word on a full line is not spread either.
    const auto lone = layout_justified("abcdefgh ij", 9.0f, 1.0f, chars);
    ASSERT_EQ(line_runs(lone[0], false).size(), 1u);
    EXPECT_EQ(line_runs(lone[0], false)[0].text, "abcdefgh");
}

TEST(GuideTextFormat, SizesFollowTheBodyStyleAndColourTheTheme) {
    // Body size 12.5, scale 1: the font is 14 and the line is 1.68 × 12.5 = 21.
    const GuideTextFormat dark = guide_text_format(12.5f, true, 1.0f, nullptr);
    EXPECT_FLOAT_EQ(dark.font_size, 14.0f);
    EXPECT_FLOAT_EQ(dark.line_height, 21.0f);
    EXPECT_EQ(dark.colour, IM_COL32(160, 160, 160, 255));
    const GuideTextFormat light = guide_text_format(20.0f, false, 1.2f, nullptr);
    // The font size ignores the body size and follows only the scale (14 × 1.2); the line height
    // follows both (1.68 × 20 × 1.2).
    EXPECT_FLOAT_EQ(light.font_size, 14.0f * 1.2f);
    EXPECT_FLOAT_EQ(light.line_height, 1.68f * 20.0f * 1.2f);
    EXPECT_EQ(light.colour, IM_COL32(85, 85, 85, 255));
}

TEST(GuideStrips, PageColumnIsTwoThirdsClampedAndCentred) {
    struct Case {
        float width, column;
    };
    const float spacing = 8.0f;
    // A width of 100 is too narrow even for the 200-point minimum column, so the column stays at
    // 200 and only the check that the cells fill the width is skipped.
    for (const Case c : {Case{1000, 680}, Case{250, 200}, Case{1500, 750}, Case{100, 200}}) {
        const StripCells cells = guide_page_area_cells(c.width, spacing);
        EXPECT_FLOAT_EQ(cells.middle, c.column) << c.width;
        EXPECT_FLOAT_EQ(cells.first, cells.last) << c.width;
        EXPECT_GE(cells.first, 0.0f);
        if (c.width >= c.column + 2 * spacing)
            EXPECT_FLOAT_EQ(cells.first + cells.middle + cells.last + 2 * spacing, c.width) << c.width;
    }
}

TEST(GuideStrips, HeadingAndFootAreExactMultiplesOfTheBodySize) {
    // At width 600, spacing 4 and body 12.5, the heading is three body sizes (37.5), the foot is
    // one (12.5), and the middle is 600 − 50 − 2 × 4 = 542.
    const StripCells cells = guide_central_cells(600.0f, 4.0f, 12.5f);
    EXPECT_FLOAT_EQ(cells.first, 37.5f);
    EXPECT_FLOAT_EQ(cells.last, 12.5f);
    EXPECT_FLOAT_EQ(cells.middle, 600.0f - 50.0f - 8.0f);
    // A width of 30 is too small for the heading and foot, so the middle is held at zero rather
    // than going negative.
    EXPECT_FLOAT_EQ(guide_central_cells(30.0f, 4.0f, 12.5f).middle, 0.0f);
}

}  // namespace
}  // namespace tessarel
