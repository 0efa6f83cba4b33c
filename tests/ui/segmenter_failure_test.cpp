// When ICU cannot open a break iterator (out of memory, its data missing),
// text is still segmented: clusters are code points, words the runs between
// blanks, and rows break at blanks; an edit goes on with its word steps.
#include "text/grapheme_clusters.h"
#include "text/line_breaks.h"
#include "text_field/text_engine.h"
#include "text_field/text_rows.h"
#include "text/word_pieces.h"

#include "driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

// Takes the place of the ICU open call: it reports an allocation failure and hands back no
// iterator, so every attempt to segment goes down the fallback path.
UBreakIterator* refuse(UBreakIteratorType, UErrorCode* status) {
    *status = U_MEMORY_ALLOCATION_ERROR;
    return nullptr;
}

// A segmenter whose every break iterator open fails through refuse.
TextSegmenter failing_segmenter() {
    TextSegmenter segmenter;
    segmenter.open = refuse;
    return segmenter;
}

TEST(SegmenterFailure, ClustersAreCodePoints) {
    TextSegmenter segmenter = failing_segmenter();
    const std::string text = "e\u0301x\U0001F44D\U0001F3FD";  // e with an acute, x, a thumb with a skin tone
    // With no iterator opened, every result below comes from the fallback and not from ICU.
    ASSERT_EQ(point_at(segmenter, Segments::cluster, text), nullptr);
    std::vector<std::size_t> ends;
    find_cluster_ends(segmenter, text, ends);
    // Each code point ends a cluster: e is 1 byte, the acute 2 (ends at 3), x 1 (4), the thumb 4
    // (8) and the skin tone 4 (12), so neither the acute nor the tone joins what it follows.
    EXPECT_EQ(ends, (std::vector<std::size_t>{1, 3, 4, 8, 12}));
    EXPECT_EQ(next_cluster_boundary(segmenter, text, 0), 1u);
    EXPECT_EQ(next_cluster_boundary(segmenter, text, 4), 8u);
    EXPECT_EQ(previous_cluster_boundary(segmenter, text, 12), 8u);
    EXPECT_EQ(previous_cluster_boundary(segmenter, text, 3), 1u);
    EXPECT_TRUE(is_cluster_boundary(segmenter, text, 1));
    EXPECT_TRUE(is_cluster_boundary(segmenter, text, 8));
    // Backspace from the end takes only the 4-byte skin tone, 12 back to 8, and leaves the thumb.
    EXPECT_EQ(backspace_start(segmenter, text, 12), 8u);
}

TEST(SegmenterFailure, RowsMayEndAfterBlanksOnly) {
    TextSegmenter segmenter = failing_segmenter();
    const std::string text = "alpha beta\n\ngamma-delta  x";
    std::vector<LineBreak> places;
    find_line_breaks(segmenter, text, places);
    std::vector<std::pair<std::uint32_t, bool>> got;
    for (const LineBreak& place : places) got.emplace_back(place.at, place.hard);
    // Blanks sit at 5, 23 and 24 and newlines at 10 and 11: a soft break follows the blank at 5, a
    // hard break follows each newline, the two blanks give one break at 25, and the text end gives
    // 26; the hyphen at 17 gives none.
    EXPECT_EQ(got, (std::vector<std::pair<std::uint32_t, bool>>{
                       {6, false}, {11, true}, {12, true}, {25, false}, {26, false}}));
}

TEST(SegmenterFailure, WordsAreTheRunsBetweenBlanks) {
    TextSegmenter segmenter = failing_segmenter();
    const std::string text = "well-being  of 東京";
    // "well-being" is one run, bytes 0 to 10, because a hyphen is not a blank.
    const WordPiece first = piece_at(segmenter, text, 4);
    EXPECT_EQ(first.begin, 0u);
    EXPECT_EQ(first.end, 10u);
    EXPECT_EQ(first.kind, WordKind::word);
    const WordPiece blanks = word_at(segmenter, text, 11);
    EXPECT_EQ(blanks.begin, 10u);
    EXPECT_EQ(blanks.end, 12u);
    EXPECT_EQ(blanks.kind, WordKind::blank);
    // 東京 takes six bytes, 15 to 21; from 15 the step back skips the blank at 14 and lands on the
    // start of "of".
    EXPECT_EQ(previous_word_start(segmenter, text, text.size()), 15u);
    EXPECT_EQ(previous_word_start(segmenter, text, 15), 12u);
    EXPECT_EQ(next_word_end(segmenter, text, 0), 10u);
    // From 10 the step forward skips both blanks and stops at the end of "of", 14.
    EXPECT_EQ(next_word_end(segmenter, text, 10), 14u);
}

// A note being edited: its rows, caret steps, word steps and word deletions
// all go on.
TEST(SegmenterFailure, AnEditGoesOn) {
    Driver driver;
    const std::string text = "alpha beta-gamma delta";
    EditBuffer edit;
    edit.segmenter.open = refuse;
    engine::load(edit, text);
    driver.draw = [&] {
        ImGui::Begin("edit");
        // Narrower than "alpha beta-gamma ", so the first row must break, and with no blank inside
        // "beta-gamma" that word moves whole to the second row.
        const float narrow = ImGui::CalcTextSize("alpha beta-ga").x;
        engine::set_layout(edit, *ImGui::GetFont(), ImGui::GetFontSize(), narrow);
        engine::refresh(edit);
        ImGui::End();
    };
    driver.run_frame();
    std::vector<std::string> rows;
    for (const TextRow& row : edit.rows) rows.push_back(text.substr(row.begin, row.end - row.begin));
    EXPECT_EQ(rows, (std::vector<std::string>{"alpha ", "beta-gamma ", "delta"}));

    engine::move(edit, Move::TextEnd, false);
    engine::move(edit, Move::WordLeft, false);
    // From the end at 22, the first step lands on "delta" at 17 and the second on 6.
    engine::move(edit, Move::WordLeft, false);  // before "beta-gamma"
    engine::move(edit, Move::WordRight, true);
    // The selection 6 to 16 covers "beta-gamma", and typing replaces it.
    engine::type(edit, U'X');
    EXPECT_EQ(edit.text, "alpha X delta");
    // The backward word deletion removes only "X", bytes 6 to 7, and leaves both blanks.
    engine::erase(edit, false, true);
    EXPECT_EQ(edit.text, "alpha  delta");
    engine::move(edit, Move::Left, false);
    // With the caret moved from 6 to 5, the forward deletion takes one blank.
    engine::erase(edit, true, false);
    EXPECT_EQ(edit.text, "alpha delta");
}

}  // namespace
}  // namespace tessarel::testing
