// Where rows break, how wide they are and which of them show, by the rules
// of the wrapped rows (text_field/text_rows.h). Widths come from the
// toolkit's own text measure. The character classes are written out here
// case by case, so that a change to Unicode's line-breaking rules can amend
// a row of the table where those rules say otherwise.

#include "field_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

class RowRules : public FieldTest {
protected:
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> rows;
    };

    std::vector<TextRow> rows_of(std::string_view shown, float width) const {
        return break_rows(shown, *font, font_size, width);
    }

    static std::vector<std::string> texts(std::string_view shown, const std::vector<TextRow>& rows) {
        std::vector<std::string> out;
        for (const TextRow& row : rows) out.emplace_back(shown.substr(row.begin, row.end - row.begin));
        return out;
    }

    // What every layout keeps, whatever the text: rows follow each other
    // without a gap, byte and unit counts agree, and a row is as wide as
    // its text without trailing blanks and its line break, and no wider
    // than the wrap width unless it holds a single character.
    void expect_sound(const Case& c, const std::vector<TextRow>& rows) const {
        std::size_t byte = 0;
        std::size_t unit = 0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << c.name << ", row " << k);
            const TextRow& row = rows[k];
            EXPECT_EQ(row.begin, byte);
            EXPECT_EQ(row.first_unit, unit);
            const std::string piece = c.text.substr(row.begin, row.end - row.begin);
            EXPECT_EQ(row.units, decode_units(piece).size());
            EXPECT_EQ(row.hard, !piece.empty() && piece.back() == '\n');
            const std::size_t ink = piece.find_last_not_of(" \t\n");
            const std::string shown = ink == std::string::npos ? std::string() : piece.substr(0, ink + 1);
            EXPECT_NEAR(row.width, width_of(shown), 0.01f) << piece;
            if (std::isfinite(c.width) && c.width > 0.0f && code_points(shown).size() > 1)
                EXPECT_LE(row.width, c.width) << piece;
            byte = row.end;
            unit += row.units;
        }
        EXPECT_EQ(byte, c.text.size()) << c.name;
    }

    void check(const std::vector<Case>& cases) {
        std::string all;
        for (const Case& c : cases) all += c.text;
        have_glyphs(all);
        for (const Case& c : cases) {
            const std::vector<TextRow> rows = rows_of(c.text, c.width);
            EXPECT_EQ(texts(c.text, rows), c.rows) << c.name;
            expect_sound(c, rows);
        }
    }
};

// Scripts written without spaces break between any two characters, and a
// Chinese character may end a row or begin one.
TEST_F(RowRules, TextWithoutSpacesBreaksBetweenCharacters) {
    have_glyphs("ひらがなカタカナ안녕하세요abc中文def");
    check({
        {"hiragana and katakana", "ひらがなカタカナ", width_of("ひらが") + 0.5f, {"ひらが", "なカタ", "カナ"}},
        {"Hangul", "안녕하세요", width_of("안녕") + 0.5f, {"안녕", "하세", "요"}},
        {"kana after a word", "ab ひら", width_of("ab ひ") + 0.5f, {"ab ひ", "ら"}},
        {"katakana after a word", "ab カタ", width_of("ab カ") + 0.5f, {"ab カ", "タ"}},
        {"Hangul after a word", "ab 안녕", width_of("ab 안") + 0.5f, {"ab 안", "녕"}},
        {"after a Chinese character", "abc中文", width_of("abc中") + 0.5f, {"abc中", "文"}},
        {"after a Chinese character, before a word", "abc中def", width_of("abc中d") - 0.5f, {"abc中", "def"}},
        {"before a Chinese character", "ab cd中", width_of("ab cd") + 0.5f, {"ab cd", "中"}},
    });
}

// A character and the marks that join it are one piece: where the piece
// would overflow the row, the row ends before the piece, never inside it.
TEST_F(RowRules, JoinedSequencesStayWithWhatTheyJoin) {
    // Woman, zero-width joiner, microscope; thumb and skin-tone modifier; ka
    // and the combining voiced sound mark.
    const std::string scientist = "👩\u200D🔬";
    const std::string thumb = "👍🏽";
    const std::string kana = "か\u3099";
    have_glyphs(scientist + thumb + kana + "mab中\u0301cd");
    check({
        {"joined emoji", "mm" + scientist, width_of("mm👩") + 0.5f, {"mm", scientist}},
        {"joined emoji after a word", "ab m" + scientist, width_of("ab m👩") + 0.5f, {"ab ", "m" + scientist}},
        {"skin tone", "mm" + thumb, width_of("mm👍") + 0.5f, {"mm", thumb}},
        {"skin tone after a word", "ab m" + thumb, width_of("ab m👍") + 0.5f, {"ab ", "m" + thumb}},
        {"combining kana mark", "か" + kana, width_of("かか") + 0.5f, {"か", kana}},
        {"combining mark after Chinese", "ab中\u0301cd", width_of("ab中") + 0.5f, {"ab中\u0301", "cd"}},
    });
}

// A width that is not positive (a window being resized) wraps nothing: one
// row per line of the text.
TEST_F(RowRules, AWidthThatIsNotPositiveGivesOneRowPerLine) {
    const std::string lines = "alpha beta gamma\n\ndelta epsilon\n";
    const std::vector<std::string> rows = {"alpha beta gamma\n", "\n", "delta epsilon\n", ""};
    check({
        {"zero", lines, 0.0f, rows},
        {"negative", lines, -40.0f, rows},
        {"not a number", lines, std::numeric_limits<float>::quiet_NaN(), rows},
        {"no line break", "alpha beta", -1.0f, {"alpha beta"}},
    });
}

// Blanks hang at the end of their row and count for nothing in the next;
// a word longer than a row, carried over, breaks again where the row is full.
TEST_F(RowRules, ARowAfterASoftBreakStartsAfresh) {
    const float two_words = width_of("mmmm mmmm") + 0.5f;
    check({
        {"blanks left behind", "mmmm mmmm   mmmm mmmm", two_words, {"mmmm mmmm   ", "mmmm mmmm"}},
        {"a carried part and its row", "mmm mmmmmm mm", two_words, {"mmm ", "mmmmmm mm"}},
        {"a long word carried", "i WWWWWWWW", width_of("i WWW") + 0.5f, {"i ", "WWW", "WWW", "WW"}},
        {"a word longer than any row", "abcdefghij", width_of("abcd") + 0.5f, {"abcd", "efgh", "ij"}},
        {"tabs hang like blanks", "ab\t\tcd", width_of("ab") + 0.5f, {"ab\t\t", "cd"}},
        {"narrower than a character", "WWW", 3.0f, {"W", "W", "W"}},
    });
}

// Which rows show between two heights: every row any part of which is in
// the view, a row cut by either edge included.
TEST(VisibleRows, EveryRowPartlyInViewShows) {
    const struct {
        const char* name;
        float top;
        float bottom;
        std::size_t first;
        std::size_t last;
    } cases[] = {
        // Ten rows of 20 pixels from y = 100.
        {"all", 0.0f, 1000.0f, 0, 10},
        {"whole rows", 140.0f, 200.0f, 2, 5},
        {"cut at the top and the bottom", 130.0f, 170.0f, 1, 4},
        {"a sliver of the first row", 119.5f, 125.0f, 0, 2},
        {"above the rows", 0.0f, 100.0f, 0, 0},
        {"below the rows", 300.0f, 400.0f, 10, 10},
        {"an empty view", 150.0f, 150.0f, 0, 0},
    };
    for (const auto& c : cases) {
        const RowRange range = visible_rows(10, 100.0f, 20.0f, c.top, c.bottom);
        EXPECT_EQ(range.first, c.first) << c.name;
        EXPECT_EQ(range.last, c.last) << c.name;
    }
    const RowRange flat = visible_rows(10, 100.0f, 0.0f, 0.0f, 1000.0f);
    EXPECT_EQ(flat.last - flat.first, 0u);
}

}  // namespace
}  // namespace tessarel::testing
