// Words by ICU's word break iterator: the pieces a text falls into, the word a
// double click selects, and the stops of Ctrl+Left and Ctrl+Right; without
// ICU's iterator, runs between blanks.
#include "segment_marks.h"

#include "text/word_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::testing {
namespace {

using namespace std::string_view_literals;

struct Piece {
    std::string_view text;
    WordKind kind;
};

constexpr WordKind word = WordKind::word;
constexpr WordKind blank = WordKind::blank;
constexpr WordKind other = WordKind::other;

TEST(WordPieces, FollowTheRulesAndTheDictionaries) {
    const struct {
        const char* name;
        std::vector<Piece> pieces;
    } cases[] = {
        // WB6/7: apostrophes (straight or curly) and full stops between letters
        // stay in the word; WB11/12: so do decimal points between digits.
        {"English",
         {{"Don't", word},
          {" ", blank},
          {"stop", word},
          {",", other},
          {" ", blank},
          {"it’s", word},
          {" ", blank},
          {"3.14", word},
          {"!", other},
          {" ", blank},
          {"U.S.A", word},
          {".", other}}},
        // Chinese and Thai words come from ICU's dictionaries.
        {"Chinese", {{"我", word}, {"喜欢", word}, {"学习", word}, {"中文", word}, {"。", other}}},
        {"Thai", {{"ฉัน", word}, {"รัก", word}, {"ภาษา", word}, {"ไทย", word}}},
        {"Korean", {{"한국어", word}, {" ", blank}, {"문장", word}}},
        // Marks stay in their word (WB4).
        {"Devanagari", {{"नमस्ते", word}, {" ", blank}, {"दुनिया", word}}},
        // Each emoji, control character and stray byte is a piece of its own;
        // blanks run together, line breaks do not (WB3a).
        {"the rest",
         {{"x", word},
          {"  ", blank},
          {"👍🏽", other},
          {"👍", other},
          {"\t", blank},
          {"\0"sv, other},
          {"\xFF", other},
          {"\n", blank},
          {"\n", blank},
          {"y", word}}},
    };
    TextSegmenter segmenter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (const Piece& p : c.pieces) text += p.text;
        std::size_t begin = 0;
        for (const Piece& p : c.pieces) {
            const std::size_t end = begin + p.text.size();
            // Asked at the piece's first and last byte.
            for (const std::size_t at : {begin, end - 1}) {
                const WordPiece got = piece_at(segmenter, text, at);
                EXPECT_EQ(got.begin, begin) << p.text << " at " << at;
                EXPECT_EQ(got.end, end) << p.text << " at " << at;
                EXPECT_EQ(got.kind, p.kind) << p.text << " at " << at;
            }
            begin = end;
        }
    }
}

// A dictionary word: neither the whole run nor always one character.
TEST(WordPieces, JapaneseDictionaryWords) {
    TextSegmenter segmenter;
    const std::string text = "東京都に住む";  // 3 bytes a character
    const WordPiece tokyo = piece_at(segmenter, text, 3);
    EXPECT_EQ(tokyo.begin, 0u);
    EXPECT_TRUE(tokyo.end == 6 || tokyo.end == 9) << tokyo.end;  // 東京, or 東京都
    EXPECT_EQ(tokyo.kind, word);
    const WordPiece particle = piece_at(segmenter, text, 9);
    EXPECT_EQ(particle.begin, 9u);
    EXPECT_EQ(particle.end, 12u);
    const WordPiece verb = piece_at(segmenter, text, 12);
    EXPECT_EQ(verb.begin, 12u);
    EXPECT_EQ(verb.end, 18u);
    EXPECT_EQ(verb.kind, word);
}

TEST(WordPieces, DoubleClickPrefersTheWordItEnds) {
    TextSegmenter segmenter;
    const std::string text = "foo, bar";
    const struct {
        std::size_t at;
        std::size_t begin;
        std::size_t end;
        WordKind kind;
    } cases[] = {
        {0, 0, 3, word},  {1, 0, 3, word}, {3, 0, 3, word},  // right after "foo", before ","
        {4, 4, 5, blank}, {5, 5, 8, word}, {8, 5, 8, word},  // the text's end
        {99, 5, 8, word},
    };
    for (const auto& c : cases) {
        const WordPiece got = word_at(segmenter, text, c.at);
        EXPECT_EQ(got.begin, c.begin) << c.at;
        EXPECT_EQ(got.end, c.end) << c.at;
        EXPECT_EQ(got.kind, c.kind) << c.at;
    }
    const WordPiece empty = word_at(segmenter, "", 0);
    EXPECT_EQ(empty.begin, 0u);
    EXPECT_EQ(empty.end, 0u);
}

// Each case is written twice with its stops marked by '|': Ctrl+Right from
// the start visits the ends of words and then the text's end; Ctrl+Left from
// the end visits the starts of words backwards and then the start.
// Punctuation, symbols, emoji and blanks are passed over.
TEST(WordSteps, StopAtTheStartsAndEndsOfWordsOnly) {
    const struct {
        const char* name;
        std::string_view ends;
        std::string_view starts;
    } cases[] = {
        {"English", "Don't| stop|, it's| 3.14|... ok", "|Don't |stop, |it's |3.14... |ok"},
        {"a hyphen", "well|-being", "well-|being"},
        {"a full stop last", "end|.", "end."},
        {"Chinese", "我|喜欢|学习|中文|。", "我|喜欢|学习|中文。"},
        {"emoji run", "hi| 👍🏽👍 there", "hi 👍🏽👍 |there"},
        {"line breaks", "foo|\n\nbar", "foo\n\n|bar"},
        {"a blank line", "First| paragraph|.\n\nSecond| one", "First |paragraph.\n\n|Second |one"},
        {"leading blanks", "  x", "  |x"},
        {"blanks only", "   ", "   "},
        {"punctuation only", "...!", "...!"},
    };
    TextSegmenter segmenter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MarkedText ends = marked(c.ends);
        const MarkedText starts = marked(c.starts);
        ASSERT_EQ(ends.text, starts.text);
        const std::string& text = ends.text;
        std::vector<std::size_t> ahead = ends.marks;
        if (ahead.empty() || ahead.back() != text.size()) ahead.push_back(text.size());
        std::vector<std::size_t> forward;
        for (std::size_t at = 0; at < text.size() && forward.size() <= text.size();)
            forward.push_back(at = next_word_end(segmenter, text, at));
        EXPECT_EQ(forward, ahead);

        std::vector<std::size_t> back = starts.marks;
        if (back.empty() || back[0] != 0) back.insert(back.begin(), 0);
        std::reverse(back.begin(), back.end());
        std::vector<std::size_t> backward;
        for (std::size_t at = text.size(); at > 0 && backward.size() <= text.size();)
            backward.push_back(at = previous_word_start(segmenter, text, at));
        EXPECT_EQ(backward, back);
    }
}

TEST(WordSteps, FromInsideAPiece) {
    TextSegmenter segmenter;
    const std::string text = "alpha beta...gamma";
    EXPECT_EQ(previous_word_start(segmenter, text, 8), 6u);   // inside "beta"
    EXPECT_EQ(next_word_end(segmenter, text, 8), 10u);        // to the end of "beta"
    EXPECT_EQ(previous_word_start(segmenter, text, 12), 6u);  // inside "...": back to "beta"
    EXPECT_EQ(next_word_end(segmenter, text, 11), 18u);       // inside "...": on to the end of "gamma"
    EXPECT_EQ(next_word_end(segmenter, text, 5), 10u);        // from the blank
    EXPECT_EQ(previous_word_start(segmenter, text, 6), 0u);   // back over the blank
}

// In a long text the pieces are those of its words wherever the caret is:
// a dictionary run of 180 KB, a word of 5,000 letters, a run of blanks of
// 20,000.
TEST(WordSteps, InLongTexts) {
    TextSegmenter segmenter;
    std::string chinese;
    for (int i = 0; i < 10000; ++i) chinese += "我们计划研究";  // we plan to study
    const std::size_t end = chinese.size();
    EXPECT_EQ(previous_word_start(segmenter, chinese, end), end - 6);       // 研究
    EXPECT_EQ(previous_word_start(segmenter, chinese, end - 6), end - 12);  // 计划
    EXPECT_EQ(next_word_end(segmenter, chinese, 0), 6u);                    // the end of 我们
    const WordPiece middle = word_at(segmenter, chinese, 90000 + 7);        // inside 计划
    EXPECT_EQ(middle.begin, 90006u);
    EXPECT_EQ(middle.end, 90012u);

    const std::string long_word = std::string(5000, 'x') + " y";
    EXPECT_EQ(previous_word_start(segmenter, long_word, long_word.size() - 1), 0u);
    EXPECT_EQ(next_word_end(segmenter, long_word, 10), 5000u);
    EXPECT_EQ(word_at(segmenter, long_word, 2500).end, 5000u);

    const std::string blanks = "a" + std::string(20000, ' ') + "b";
    EXPECT_EQ(previous_word_start(segmenter, blanks, blanks.size() - 1), 0u);
    EXPECT_EQ(next_word_end(segmenter, blanks, 1), blanks.size());
}

}  // namespace
}  // namespace tessarel::testing
