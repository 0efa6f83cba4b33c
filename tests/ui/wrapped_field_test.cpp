// The wrapped note field on its own: rows, caret, selection, clipboard, undo,
// and the bytes it keeps. Expected places come from the font's advances and
// the breaking rules, measured here with the toolkit's own text sizes.

#include "field_fixture.h"

#include "support/field_rows.h"
#include "text_field/wrapped_label.h"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <string_view>
#include <vector>

namespace tessarel::testing {
namespace {

// The fixture's field, with a hint.
class WrappedFieldTest : public FieldTest {
protected:
    WrappedFieldTest() { hint = "…"; }

    // The place in row text nearest to x pixels from the row's start.
    std::size_t nearest(std::string_view row, float x) const {
        std::size_t best = 0;
        for (std::size_t k = 1; k <= row.size(); ++k)
            if (std::abs(width_of(row.substr(0, k)) - x) < std::abs(width_of(row.substr(0, best)) - x)) best = k;
        return best;
    }
};

// Rows of texts whose breaks the rules fix: blanks stay at the end of their
// row, a word too long for a row breaks where the row is full, line breaks
// end rows.
TEST_F(WrappedFieldTest, RowsBreakAfterBlanksInsideLongWordsAndAtLineBreaks) {
    show("", 300.0f);
    const float two_words = width_of("alpha beta");
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"words", "alpha beta gamma", two_words, {"alpha beta ", "gamma"}},
        {"blanks hang", "alpha beta    gamma", two_words, {"alpha beta    ", "gamma"}},
        {"line breaks", "alpha\nbeta\n\ngamma", 1000.0f, {"alpha\n", "beta\n", "\n", "gamma"}},
        {"only line breaks", "\n\n", 1000.0f, {"\n", "\n", ""}},
        {"long word", "abcdefghij", width_of("abcd") + 1.0f, {"abcd", "efgh", "ij"}},
        {"Chinese", "中文中文中文", width_of("中文中") + 1.0f, {"中文中", "文中文"}},
        {"Chinese, then a word", "中文中文abcd", width_of("中文中文ab") + 1.0f, {"中文中文", "abcd"}},
        {"empty", "", 100.0f, {""}},
    };
    for (const Case& c : cases) {
        show(c.text, c.width);
        EXPECT_EQ(row_texts(), c.rows) << c.name;
    }
}

// The field and the preview's label break the same text at the same width
// into the same rows.
TEST_F(WrappedFieldTest, RowsEqualThoseOfThePreviewLabel) {
    RowCache labels;
    std::string label_text;
    float label_width = 0.0f;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(1000.0f, 800.0f));
        ImGui::Begin("both", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        font = ImGui::GetFont();
        font_size = ImGui::GetFontSize();
        padding = ImGui::GetStyle().FramePadding;
        wrapped_field(field_label, text, "", label_width + 2.0f * padding.x, 4.0f, 0.0f, &rows);
        ImGui::BeginChild("label", ImVec2(311.0f + ImGui::GetStyle().WindowPadding.x * 2.0f, 700.0f),
                          ImGuiChildFlags_None, ImGuiWindowFlags_NoScrollbar);
        label_width = ImGui::CalcWrapWidthForPos(ImGui::GetCursorScreenPos(), 0.0f);
        wrapped_label(label_text, labels);
        ImGui::EndChild();
        ImGui::End();
    };
    std::string latin;
    for (int i = 0; i < 60; ++i) latin += i % 7 == 0 ? "proposal " : "the consortium agrees ";
    std::string url = "See https://example.org/";
    for (int i = 0; i < 40; ++i) url += "segment" + std::to_string(i) + "/";
    std::string chinese;
    for (int i = 0; i < 80; ++i) chinese += "研究项目的申请";
    std::string emoji;
    for (int i = 0; i < 60; ++i) emoji += "team 👩‍🔬 works 👍🏽 ";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"Latin paragraphs", latin + "\n\n" + latin},
        {"a long address", url},
        {"Chinese", chinese},
        {"emoji", emoji},
        {"line breaks", "first\nsecond line\n\nfourth " + latin + "\n"},
    };
    for (const auto& [name, case_text] : cases) {
        text = case_text;
        label_text = case_text;
        driver.run_frames(3);
        const auto* field_rows = wrapped_field_rows(text, rows);
        const auto* found = wrapped_field_rows(label_text, labels);
        ASSERT_NE(field_rows, nullptr) << name;
        ASSERT_NE(found, nullptr) << name;
        const std::vector<TextRow>& label_rows = *found;
        ASSERT_EQ(field_rows->size(), label_rows.size()) << name;
        EXPECT_GT(label_rows.size(), 3u) << name;
        for (std::size_t k = 0; k < label_rows.size(); ++k) {
            EXPECT_EQ((*field_rows)[k].begin, label_rows[k].begin) << name << " row " << k;
            EXPECT_EQ((*field_rows)[k].end, label_rows[k].end) << name << " row " << k;
            // No row is wider than the column, but for a single character.
            if (label_rows[k].units > 1) EXPECT_LE(label_rows[k].width, label_width + 0.01f) << name << " row " << k;
        }
        // Nothing is lost between rows.
        std::string joined;
        for (const TextRow& row : label_rows) joined += case_text.substr(row.begin, row.end - row.begin);
        EXPECT_EQ(joined, case_text) << name;
    }
}

// Up and Down move by row, keeping the horizontal place where the rows allow.
TEST_F(WrappedFieldTest, UpAndDownKeepTheHorizontalPlaceAcrossRowsOfDifferentLengths) {
    // Rows: "aaaaaaaaaa " / "bb " / "cccccccccc" at the width of the first.
    show("aaaaaaaaaa bb cccccccccc", width_of("aaaaaaaaaa") + 2.0f);
    ASSERT_EQ(row_texts(), (std::vector<std::string>{"aaaaaaaaaa ", "bb ", "cccccccccc"}));
    const std::size_t below = 14 + nearest("cccccccccc", width_of("aaaaaaa"));
    const struct {
        std::vector<ImGuiKey> keys;
        std::size_t offset;
    } cases[] = {
        {{}, 7},                                            // after the seventh a
        {{ImGuiKey_DownArrow}, 14},                         // the short row's end, after its blank
        {{ImGuiKey_DownArrow, ImGuiKey_DownArrow}, below},  // back at the seventh character's place
        {{ImGuiKey_DownArrow, ImGuiKey_DownArrow, ImGuiKey_UpArrow, ImGuiKey_UpArrow}, 7},
        {{ImGuiKey_UpArrow}, 7},  // no row above
    };
    for (const auto& c : cases) {
        focus_at(point(0, width_of("aaaaaaa") + 1.0f));
        for (const ImGuiKey key : c.keys) driver.press_key(key);
        EXPECT_EQ(caret_offset(), c.offset) << c.keys.size() << " keys";
    }
}

// Home and End go to the ends of the row on screen, also at a soft break.
TEST_F(WrappedFieldTest, HomeAndEndStopAtTheEndsOfTheRowOnScreen) {
    show("alpha beta gamma", width_of("alpha beta") + 2.0f);
    ASSERT_EQ(row_texts(), (std::vector<std::string>{"alpha beta ", "gamma"}));
    const auto on_row = [&](std::size_t row, const char* before) { return point(row, width_of(before) + 1.0f); };
    const struct {
        const char* name;
        std::size_t row;
        const char* before;
        std::vector<std::pair<ImGuiKey, ImGuiKeyChord>> keys;
        std::size_t offset;
    } cases[] = {
        {"End of the first row", 0, "al", {{ImGuiKey_End, 0}}, 11},
        {"Home after End stays on the first row", 0, "al", {{ImGuiKey_End, 0}, {ImGuiKey_Home, 0}}, 0},
        {"Home of the second row", 1, "gam", {{ImGuiKey_Home, 0}}, 11},
        {"End of the second row", 1, "gam", {{ImGuiKey_End, 0}}, 16},
        {"Ctrl+Home", 1, "gam", {{ImGuiKey_Home, ImGuiMod_Ctrl}}, 0},
        {"Ctrl+End", 0, "al", {{ImGuiKey_End, ImGuiMod_Ctrl}}, 16},
    };
    for (const auto& c : cases) {
        focus_at(on_row(c.row, c.before));
        for (const auto& [key, mods] : c.keys) driver.press_key(key, mods);
        EXPECT_EQ(caret_offset(), c.offset) << c.name;
    }
}

TEST_F(WrappedFieldTest, AClickOnTheThirdRowPutsTheCaretUnderTheMouse) {
    show("one two three four five six", width_of("one two") + 2.0f);
    ASSERT_EQ(row_texts(), (std::vector<std::string>{"one two ", "three ", "four ", "five six"}));
    focus_at(point(2, width_of("fo") + 1.0f));
    EXPECT_EQ(caret_offset(), std::string("one two three fo").size());
}

// Ctrl+Right goes to the ends of words, Ctrl+Left to their starts; the comma
// is passed over.
TEST_F(WrappedFieldTest, CtrlArrowsMoveByWord) {
    show("alpha beta, gamma", 1000.0f);
    focus_at(point(0, 1.0f));
    const struct {
        ImGuiKey key;
        std::size_t offset;
    } steps[] = {{ImGuiKey_RightArrow, 5}, {ImGuiKey_RightArrow, 10}, {ImGuiKey_RightArrow, 17},
                 {ImGuiKey_LeftArrow, 12}, {ImGuiKey_LeftArrow, 6},   {ImGuiKey_LeftArrow, 0}};
    for (const auto& step : steps) {
        driver.press_key(step.key, ImGuiMod_Ctrl);
        EXPECT_EQ(caret_offset(), step.offset);
    }
}

// A selection over a soft break copies the text as it is: no line break.
TEST_F(WrappedFieldTest, ASelectionAcrossASoftBreakCopiesNoLineBreak) {
    show("alpha beta gamma", width_of("alpha beta") + 2.0f);
    ASSERT_EQ(row_texts().size(), 2u);
    focus_at(point(0, width_of("alpha b") + 1.0f));
    driver.press_key(ImGuiKey_End, ImGuiMod_Shift);
    for (int i = 0; i < 3; ++i) driver.press_key(ImGuiKey_RightArrow, ImGuiMod_Shift);
    driver.press_key(ImGuiKey_C, ImGuiMod_Ctrl);
    EXPECT_EQ(driver.clipboard, "eta gam");
    // Shift+Down selects to the place below on the next row.
    focus_at(point(0, width_of("alpha b") + 1.0f));
    driver.press_key(ImGuiKey_DownArrow, ImGuiMod_Shift);
    driver.press_key(ImGuiKey_C, ImGuiMod_Ctrl);
    const std::size_t below = nearest("gamma", width_of("alpha b"));
    EXPECT_EQ(driver.clipboard, text.substr(7, 11 + below - 7));
    // Dragging from the first row into the second selects the same way.
    driver.drag(point(0, width_of("alph") + 1.0f), point(1, width_of("gam") + 1.0f));
    driver.press_key(ImGuiKey_C, ImGuiMod_Ctrl);
    EXPECT_EQ(driver.clipboard, "a beta gam");
    EXPECT_EQ(text, "alpha beta gamma");
}

TEST_F(WrappedFieldTest, CutPasteUndoAndRedo) {
    show("alpha beta", 1000.0f);
    focus_at(point(0, 1.0f));
    driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_X, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "");
    EXPECT_EQ(driver.clipboard, "alpha beta");
    driver.clipboard = "pasted\r\nlines";
    driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "pasted\nlines");
    driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "");
    driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "alpha beta");
    driver.press_key(ImGuiKey_Y, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "");
    driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl | ImGuiMod_Shift);
    EXPECT_EQ(text, "pasted\nlines");
}

// Line breaks pasted from any platform stay line breaks; a NUL in a cut
// selection is left out of the clipboard rather than everything after it.
TEST_F(WrappedFieldTest, PastedLineBreaksAndCutNulsKeepTheText) {
    show("", 1000.0f);
    focus_at(point(0, 1.0f));
    driver.clipboard = "a\tb\rc\r\nd\x01";
    driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "a\tb\nc\nd");
    driver.press_key(ImGuiKey_Escape);

    show(std::string("head\0tail after", 15), 1000.0f);
    focus_at(point(0, 1.0f));
    driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_X, ImGuiMod_Ctrl);
    EXPECT_EQ(driver.clipboard, "headtail after");
    driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "headtail after");
}

// Back in the field edited last, its history goes on.
TEST_F(WrappedFieldTest, UndoReachesAnEditMadeBeforeTheFieldWasLeft) {
    show("kept", 300.0f);
    focus_at(point(0, width_of("kept") + 5.0f));
    driver.type(" typed");
    ASSERT_EQ(text, "kept typed");
    driver.press_key(ImGuiKey_Escape);
    focus_at(point(0, 1.0f));
    for (int i = 0; i < 6; ++i) driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "kept");
}

// Stray bytes joined by an edit into one character shift every position
// after them: undo must not work on the positions of before, but give back
// each text as it was, step by step. (No paste brings stray bytes in; a text
// handed to the field may hold them.)
TEST_F(WrappedFieldTest, UndoAfterStrayBytesJoinedGivesBackEachText) {
    show("\xE4x\xB8\xAD", 300.0f);
    focus_at(point(0, 1.0f));
    driver.press_key(ImGuiKey_End);
    driver.type("zzzz");
    for (int i = 0; i < 4; ++i) driver.press_key(ImGuiKey_LeftArrow, ImGuiMod_Shift);
    driver.press_key(ImGuiKey_Delete);
    driver.press_key(ImGuiKey_Home);
    driver.press_key(ImGuiKey_RightArrow);
    driver.press_key(ImGuiKey_RightArrow);
    ASSERT_EQ(text, "\xE4x\xB8\xAD");
    driver.press_key(ImGuiKey_Backspace);
    ASSERT_EQ(text, "\xE4\xB8\xAD");  // "中"
    // The Backspace, the deleted selection, the typed word.
    const std::vector<std::string> undone = {"\xE4x\xB8\xAD", "\xE4x\xB8\xADzzzz", "\xE4x\xB8\xAD"};
    for (const std::string& expected : undone) {
        driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
        EXPECT_EQ(text, expected);
    }
    // The caret where the word was typed.
    EXPECT_EQ(caret_offset(), 4u);
}

// Chinese has no spaces: Ctrl+Backspace, Ctrl+arrows and a double click take
// a word of ICU's dictionary ("我们", "计划"), not the paragraph nor always
// one character; the full stop is passed over.
TEST_F(WrappedFieldTest, WordStepsInChineseTakeAWord) {
    const std::string sentence = "研究项目的目标。我们计划";  // the aim of the project. we plan
    show(sentence, 1000.0f);
    focus_at(point(0, width_of(sentence) + 5.0f));
    driver.press_key(ImGuiKey_Backspace, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "研究项目的目标。我们");
    driver.press_key(ImGuiKey_LeftArrow, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_LeftArrow, ImGuiMod_Ctrl);
    driver.type("|");
    EXPECT_EQ(text, "研究项目的|目标。我们");  // past the full stop
    driver.press_key(ImGuiKey_Escape);

    show(sentence, 1000.0f);
    focus_at(point(0, 1.0f));
    // Between the two characters of "目标".
    const ImVec2 inside = point(0, width_of("研究项目的目") + 1.0f);
    driver.click_at(inside);
    driver.click_at(inside);
    driver.press_key(ImGuiKey_C, ImGuiMod_Ctrl);
    EXPECT_EQ(driver.clipboard, "目标");
}

// Every byte not edited stays as it was: joined emoji, combining marks, a
// NUL and bytes that are no UTF-8 at all.
TEST_F(WrappedFieldTest, AnEditElsewhereKeepsEveryOtherByte) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"joined emoji", "👩‍👩‍👧‍👦 family 🏳️‍🌈 flag 👍🏽"},
        {"combining marks", "e\u0301te\u0301 n\u0303 a\u0308\u0304"},
        {"a NUL", std::string("head\0tail after the NUL", 23)},
        {"stray bytes", std::string("ok \xC3 \xFF\xFE \xE2\x82 \xED\xA0\x80 end")},
    };
    for (const auto& [name, original] : cases) {
        show(original, 1000.0f);
        driver.run_frames(30);
        focus_at(point(0, 0.0f));
        driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
        driver.type("new ");
        EXPECT_EQ(text, "new " + original) << name;
        driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
        driver.type("!");
        EXPECT_EQ(text, "new " + original + "!") << name;
        driver.press_key(ImGuiKey_Backspace);
        driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
        for (int i = 0; i < 4; ++i) driver.press_key(ImGuiKey_Delete);
        EXPECT_EQ(text, original) << name;
        driver.press_key(ImGuiKey_Escape);
    }
}

TEST_F(WrappedFieldTest, TypedTextOfAnyScriptGoesInAsTyped) {
    show("", 300.0f);
    focus_at(point(0, 1.0f));
    const std::string typed = "Grüße, 研究, привет, 👩‍🔬, é";
    driver.type(typed);
    EXPECT_EQ(text, typed);
}

// Characters typed while the field is being edited join the atlas like any
// text shown: a few frames later they are drawn with glyphs of their own.
TEST_F(WrappedFieldTest, TypedCharactersNewToTheAtlasGetTheirGlyphs) {
    show("", 300.0f);
    focus_at(point(0, 1.0f));
    const std::u32string typed = U"🦩鑫";
    const std::string utf8 = "🦩鑫";
    driver.type(utf8);
    driver.run_frames(4);
    ASSERT_EQ(text, utf8);
    for (const char32_t c : typed)
        EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
            << "U+" << std::hex << static_cast<unsigned>(c);
}

TEST_F(WrappedFieldTest, EscapeEndsTheEditAndKeepsTheText) {
    show("kept", 300.0f);
    focus_at(point(0, width_of("kept") + 5.0f));
    driver.type(" and typed");
    driver.press_key(ImGuiKey_Escape);
    EXPECT_EQ(text, "kept and typed");
    EXPECT_EQ(driver.context()->ActiveId, 0u);
    driver.type("x");  // no longer editing
    EXPECT_EQ(text, "kept and typed");
}

// As tall as its rows, four at the least, and growing as rows are added.
TEST_F(WrappedFieldTest, TheFieldIsAsTallAsItsRowsAndFourRowsAtTheLeast) {
    show("", 300.0f);
    const auto height = [&] { return field_rect().GetHeight(); };
    const auto rows_high = [&](float rows) { return rows * font_size + 2.0f * padding.y; };
    EXPECT_FLOAT_EQ(height(), rows_high(4.0f));
    show("one\ntwo\nthree\nfour\nfive\nsix", 300.0f);
    EXPECT_FLOAT_EQ(height(), rows_high(6.0f));
    std::string paragraph;
    for (int i = 0; i < 40; ++i) paragraph += "word ";
    const float per_row = std::floor((300.0f + width_of(" ")) / width_of("word "));
    show(paragraph, 300.0f);
    const float rows = std::ceil(40.0f / per_row);
    EXPECT_FLOAT_EQ(height(), rows_high(std::max(rows, 4.0f)));
    focus_at(point(0, 1.0f));
    driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_Enter);
    driver.type("x");
    driver.run_frame();
    EXPECT_FLOAT_EQ(height(), rows_high(std::max(rows + 1.0f, 4.0f)));
}

TEST_F(WrappedFieldTest, TheHintShowsOnlyWhileTheTextIsEmpty) {
    // What the field draws in the hint's colour, the toolkit's colour of
    // disabled text, and in the text's colour.
    const auto drawn_in = [&](ImGuiCol colour) {
        const ImU32 wanted = ImGui::ColorConvertFloat4ToU32(driver.context()->Style.Colors[colour]);
        std::vector<DrawnGlyph> glyphs = driver.drawn_glyphs(*font, "field");
        std::erase_if(glyphs, [&](const DrawnGlyph& g) { return g.colour != wanted; });
        return glyph_text(glyphs);
    };
    hint = "the hint";
    show("", 300.0f);
    EXPECT_EQ(drawn_in(ImGuiCol_TextDisabled), "thehint");  // the blank draws no glyph
    show("a", 300.0f);
    EXPECT_EQ(drawn_in(ImGuiCol_TextDisabled), "");
    EXPECT_EQ(drawn_in(ImGuiCol_Text), "a");
    hint = "";
    show("", 300.0f);
    EXPECT_EQ(drawn_in(ImGuiCol_TextDisabled), "");
}

// Texts of megabytes: one word without a blank, only line breaks.
TEST_F(WrappedFieldTest, LongTextsWithoutBlanksOrOfOnlyLineBreaksAreEditedLikeShortOnes) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"two megabytes without a blank", std::string(2 << 20, 'x')},
        {"only line breaks", std::string(100000, '\n')},
    };
    for (const auto& [name, original] : cases) {
        show(original, 300.0f);
        EXPECT_GT(row_texts().size(), 1000u) << name;
        focus_at(point(0, 1.0f));
        driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
        driver.type("a");
        driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
        driver.type("z");
        EXPECT_EQ(text.size(), original.size() + 2) << name;
        EXPECT_TRUE(text == "a" + original + "z") << name;
        driver.press_key(ImGuiKey_Escape);
    }
}

// Bad layouts while a window is being resized: no crash, no change.
TEST_F(WrappedFieldTest, ZeroAndNegativeWidthsChangeNothing) {
    const std::string original = "alpha beta gamma";
    for (const float width : {0.0f, -50.0f, 1.0f, -1e30f, 1e30f}) {
        show(original, width);
        EXPECT_EQ(text, original) << width;
        EXPECT_FALSE(row_texts().empty()) << width;
    }
}

}  // namespace
}  // namespace tessarel::testing
