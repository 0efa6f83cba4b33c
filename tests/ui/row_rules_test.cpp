// Where rows break, how wide they are and which of them show, by the rules
// of the wrapped rows (text_field/text_rows.h): Unicode's line-breaking
// rules (UAX #14) for where a row may end, its grapheme clusters (UAX #29)
// for where a word too long for a row breaks. Widths come from the toolkit's
// own text measure; each expected row is written out from those rules.

#include "field_fixture.h"

#include "text/grapheme_clusters.h"

#include <gtest/gtest.h>

#include <algorithm>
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

    std::vector<TextRow> rows_of(std::string_view shown, float width) {
        return break_rows(segmenter, shown, *font, font_size, width);
    }

    static std::vector<std::string> texts(std::string_view shown, const std::vector<TextRow>& rows) {
        std::vector<std::string> out;
        for (const TextRow& row : rows) out.emplace_back(shown.substr(row.begin, row.end - row.begin));
        return out;
    }

    // What every layout keeps, whatever the text: rows follow each other
    // without a gap, byte and unit counts agree, and a row is as wide as
    // its text without trailing blanks and its line break, and no wider
    // than the wrap width unless it holds a single grapheme cluster.
    void expect_sound(const Case& c, const std::vector<TextRow>& rows) {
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
            find_cluster_ends(segmenter, shown, cluster_ends);
            if (std::isfinite(c.width) && c.width > 0.0f && cluster_ends.size() > 1)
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

    TextSegmenter segmenter;
    std::vector<std::size_t> cluster_ends;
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
        // A letter and an emoji after it may part (LB31).
        {"joined emoji after a word", "ab m" + scientist, width_of("ab m👩") + 0.5f, {"ab m", scientist}},
        {"skin tone", "mm" + thumb, width_of("mm👍") + 0.5f, {"mm", thumb}},
        {"skin tone after a word", "ab m" + thumb, width_of("ab m👍") + 0.5f, {"ab m", thumb}},
        // UAX #14 would part a letter from a skin tone after it: the cluster holds.
        {"skin tone after a letter", "ab x🏽", width_of("ab x") + 0.5f, {"ab ", "x🏽"}},
        {"combining kana mark", "か" + kana, width_of("かか") + 0.5f, {"か", kana}},
        {"combining mark after Chinese", "ab中\u0301cd", width_of("ab中") + 0.5f, {"ab中\u0301", "cd"}},
    });
}

// Funding prose is full of compounds: a row may end after each hyphen
// (LB21), on either side of an em dash (LB17), after a slash but not before
// it (LB13).
TEST_F(RowRules, HyphensDashesAndSlashesEndRowsInProse) {
    have_glyphs("—");
    const std::string compound = "The long-term state-of-the-art method";
    check({
        {"after of-",
         compound,
         width_of("The long-term state-of-th") + 0.5f,
         {"The long-term state-of-", "the-art method"}},
        {"after state-",
         compound,
         width_of("The long-term state-") + 0.5f,
         {"The long-term state-", "of-the-art method"}},
        {"at the blank",
         compound,
         width_of("The long-term state-of-the-art met") + 0.5f,
         {"The long-term state-of-the-art ", "method"}},
        {"after a dash", "Funding—if granted", width_of("Funding—i") + 0.5f, {"Funding—", "if granted"}},
        {"before a dash", "Funding—if granted", width_of("Funding") + 0.5f, {"Funding", "—if ", "granted"}},
        {"after a slash",
         "We fund travel and/or lodging",
         width_of("We fund travel and/") + 0.5f,
         {"We fund travel and/", "or lodging"}},
        {"not before a slash", "travel and/or", width_of("travel and") + 0.5f, {"travel ", "and/or"}},
    });
}

// No row starts with closing punctuation ("」", "、", "。", "）", "，") nor
// ends with opening punctuation ("「", "（") (LB13, LB14, LB16); between
// other ideographs and kana a row may end anywhere (LB31).
TEST_F(RowRules, ChineseAndJapanesePunctuationKeepsToItsCharacter) {
    have_glyphs("一「東京」は、日本の首都です。研究计划（初稿）已完成，我们很高兴。");
    const float ideograph = width_of("一");
    const auto chars = [&](int n) { return static_cast<float>(n) * ideograph + 0.5f; };
    check({
        {"full stop after the last that fits",
         "「東京」は、日本の首都です。",
         chars(13),
         {"「東京」は、日本の首都で", "す。"}},
        {"opening and closing brackets", "日本の「首都」です", chars(4), {"日本の", "「首都」", "です"}},
        {"comma after the last that fits",
         "研究计划（初稿）已完成，我们很高兴。",
         chars(11),
         {"研究计划（初稿）已完", "成，我们很高兴。"}},
        {"bracket that would end a row",
         "研究计划（初稿）已完成，我们很高兴。",
         chars(5),
         {"研究计划", "（初稿）已", "完成，我们", "很高兴。"}},
    });
}

// Korean keeps its spaces, and by Unicode's default rules a row may also
// end between two syllables (LB26, LB27, LB31), not before a full stop.
TEST_F(RowRules, KoreanBreaksAtSpacesAndBetweenSyllables) {
    const std::string sentence = "한국어 문장입니다.";
    have_glyphs(sentence);
    check({
        {"between syllables", sentence, width_of("한국어 문장") + 0.5f, {"한국어 문장", "입니다."}},
        {"at the space", sentence, width_of("한국어 ") + 0.5f, {"한국어 ", "문장입", "니다."}},
        {"not before the full stop", sentence, width_of("한국어 문장입니다") + 0.5f, {"한국어 문장입니", "다."}},
    });
}

// Thai is written without spaces: rows end between its words, found by
// ICU's dictionary. Widths come from its face's glyphs, the marks above the
// letters taking no room.
TEST_F(RowRules, ThaiBreaksBetweenWords) {
    const std::string sentence = "ฉันรักภาษาไทย";
    const std::vector<std::string> words = {"ฉัน", "รัก", "ภาษา", "ไทย"};
    have_glyphs(sentence);
    float widest_word = 0.0f;
    float narrowest_pair = std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < words.size(); ++k) {
        widest_word = std::max(widest_word, width_of(words[k]));
        if (k + 1 < words.size()) narrowest_pair = std::min(narrowest_pair, width_of(words[k] + words[k + 1]));
    }
    const float two_words = std::max(width_of("ฉันรัก"), width_of("ภาษาไทย")) + 0.5f;
    ASSERT_LT(widest_word + 0.5f, narrowest_pair);
    ASSERT_LT(two_words, width_of("ฉันรักภาษา"));
    check({
        {"one row of two words", sentence, two_words, {"ฉันรัก", "ภาษาไทย"}},
        {"a word a row", sentence, widest_word + 0.5f, words},
    });
}

// A word longer than its row breaks between grapheme clusters: a letter
// keeps its marks (Devanagari vowel signs and conjuncts, Arabic and Hebrew
// points, Latin accents), an emoji its joined parts, a flag both halves, a
// keycap its digit. Narrower than any character, every cluster is a row;
// each stray byte and a NUL are clusters of their own.
TEST_F(RowRules, AWordLongerThanTheRowBreaksBetweenClusters) {
    const std::string nul(1, '\0');
    have_glyphs("नमस्ते दुनिया");
    check({
        {"Devanagari", "नमस्ते", 3.0f, {"न", "म", "स्ते"}},
        {"Arabic", "بِسْمِ", 3.0f, {"بِ", "سْ", "مِ"}},
        {"Hebrew", "שָׁלוֹם", 3.0f, {"שָׁ", "ל", "וֹ", "ם"}},
        {"base and two marks", "e\u0301\u0323x", 3.0f, {"e\u0301\u0323", "x"}},
        {"emoji", "👩🏽‍🔬🇪🇺1️⃣", 3.0f, {"👩🏽‍🔬", "🇪🇺", "1️⃣"}},
        {"stray bytes and NUL", "a\xE4\xB8" + nul + "b", 3.0f, {"a", "\xE4", "\xB8", nul, "b"}},
        // A vowel sign that would overflow takes its syllable to the next row.
        {"a mark at the row's end", "नमस्ते", width_of("नमस") + 0.5f, {"नम", "स्ते"}},
        {"marks at the row's end before a blank", "नमस्ते दुनिया", width_of("नमस्ते द") + 0.5f, {"नमस्ते ", "दुनिया"}},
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
