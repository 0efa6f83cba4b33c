// Keys in a note field: row ends at line breaks, the column Up and Down
// keep, pages of the rows in view, word steps in Japanese and over
// punctuation, and characters typed with AltGr. Caret places are byte offsets
// into the text, found by typing a marker there.

#include "field_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace tessarel::testing {
namespace {

using Keys = std::vector<std::pair<ImGuiKey, ImGuiKeyChord>>;

class FieldKeys : public FieldTest {
protected:
    explicit FieldKeys(float view_height = 700.0f) : FieldTest(view_height) {}

    void press(const Keys& keys) {
        for (const auto& [key, mods] : keys) driver.press_key(key, mods);
    }
};

// End goes to the end of the row on screen; on a row that ends in a line
// break that is before the break, not after it.
TEST_F(FieldKeys, EndStaysBeforeAHardLineBreak) {
    show("alpha\n\nbeta gamma\nlast", 1000.0f);
    ASSERT_EQ(row_texts(), (std::vector<std::string>{"alpha\n", "\n", "beta gamma\n", "last"}));
    const struct {
        const char* name;
        std::size_t row;
        const char* before;
        Keys keys;
        std::size_t offset;
    } cases[] = {
        {"first row", 0, "al", {{ImGuiKey_End, 0}}, 5},
        {"an empty row", 1, "", {{ImGuiKey_End, 0}}, 6},
        {"End twice", 2, "beta", {{ImGuiKey_End, 0}, {ImGuiKey_End, 0}}, 17},
        {"the last row", 3, "la", {{ImGuiKey_End, 0}}, 22},
        {"Home after End", 2, "beta", {{ImGuiKey_End, 0}, {ImGuiKey_Home, 0}}, 7},
    };
    for (const auto& c : cases) {
        focus_at(point(c.row, width_of(c.before) + 1.0f));
        press(c.keys);
        EXPECT_EQ(caret_offset(), c.offset) << c.name;
    }
}

// Up and Down keep the column they started from, but Home and End set a new
// one: the next row is reached at the new column.
TEST_F(FieldKeys, UpAndDownAfterHomeOrEndStartFromTheNewColumn) {
    // Four rows of ten m's: row r starts at 11 r.
    show("mmmmmmmmmm\nmmmmmmmmmm\nmmmmmmmmmm\nmmmmmmmmmm", 1000.0f);
    const ImVec2 fifth = point(0, width_of("mmmmm") + 1.0f);  // after the fifth m of the first row
    const struct {
        const char* name;
        Keys keys;
        std::size_t offset;
    } cases[] = {
        {"Down keeps the column", {{ImGuiKey_DownArrow, 0}, {ImGuiKey_DownArrow, 0}}, 27},
        {"End, then Down", {{ImGuiKey_DownArrow, 0}, {ImGuiKey_End, 0}, {ImGuiKey_DownArrow, 0}}, 32},
        {"Home, then Down", {{ImGuiKey_DownArrow, 0}, {ImGuiKey_Home, 0}, {ImGuiKey_DownArrow, 0}}, 22},
        {"End, then Up",
         {{ImGuiKey_DownArrow, 0}, {ImGuiKey_DownArrow, 0}, {ImGuiKey_End, 0}, {ImGuiKey_UpArrow, 0}},
         21},
        {"Home, then Up",
         {{ImGuiKey_DownArrow, 0}, {ImGuiKey_DownArrow, 0}, {ImGuiKey_Home, 0}, {ImGuiKey_UpArrow, 0}},
         11},
    };
    for (const auto& c : cases) {
        focus_at(fifth);
        press(c.keys);
        EXPECT_EQ(caret_offset(), c.offset) << c.name;
    }
}

// A page is the rows in view less one, which stays in view: PageDown from
// the top row lands on the last row in view, PageUp goes back by as many.
class FieldPages : public FieldKeys {
protected:
    FieldPages() : FieldKeys(307.0f) {}
};

TEST_F(FieldPages, PageUpAndPageDownMoveByTheRowsInView) {
    std::string lines;
    for (int i = 0; i < 200; ++i) lines += "line " + std::to_string(100 + i) + "\n";  // 9 bytes a row
    show(lines, 800.0f);
    const float view = driver.window(window_name)->InnerClipRect.GetHeight();
    const auto page = static_cast<std::size_t>(std::floor(view / font_size)) - 1;
    ASSERT_GT(page, 5u);
    focus_at(point(0, 1.0f));
    driver.press_key(ImGuiKey_Home);
    const struct {
        ImGuiKey key;
        std::size_t row;
    } steps[] = {
        {ImGuiKey_PageDown, page}, {ImGuiKey_PageDown, 2 * page}, {ImGuiKey_PageUp, page},
        {ImGuiKey_PageUp, 0},      {ImGuiKey_PageUp, 0},
    };
    for (const auto& step : steps) {
        driver.press_key(step.key);
        EXPECT_EQ(caret_offset(), 9 * step.row) << step.row;
    }
}

// Japanese is written without spaces: a word step takes a word of ICU's
// dictionary (a katakana run is one word by Unicode's own rules), neither the
// whole run nor always one character.
TEST_F(FieldKeys, WordStepsInJapaneseTakeAWord) {
    const std::string cities = "東京と大阪と京都";  // Tokyo, Osaka and Kyoto
    const struct {
        const char* name;
        std::string text;
        Keys keys;
        std::string after;  // with "|" where the caret is
    } cases[] = {
        {"Ctrl+Backspace", cities, {{ImGuiKey_Backspace, ImGuiMod_Ctrl}}, "東京と大阪と|"},
        {"Ctrl+Left twice",
         cities,
         {{ImGuiKey_LeftArrow, ImGuiMod_Ctrl}, {ImGuiKey_LeftArrow, ImGuiMod_Ctrl}},
         "東京と大阪|と京都"},
        {"Ctrl+Right twice from the start",
         cities,
         {{ImGuiKey_Home, ImGuiMod_Ctrl}, {ImGuiKey_RightArrow, ImGuiMod_Ctrl}, {ImGuiKey_RightArrow, ImGuiMod_Ctrl}},
         "東京と|大阪と京都"},
        {"Ctrl+Delete", cities, {{ImGuiKey_Home, ImGuiMod_Ctrl}, {ImGuiKey_Delete, ImGuiMod_Ctrl}}, "|と大阪と京都"},
        {"Ctrl+Backspace in katakana", "カタカナ", {{ImGuiKey_Backspace, ImGuiMod_Ctrl}}, "|"},
        {"Ctrl+Left from kana into katakana",
         "カタカナを書く",  // to write katakana
         {{ImGuiKey_LeftArrow, ImGuiMod_Ctrl}, {ImGuiKey_LeftArrow, ImGuiMod_Ctrl}},
         "カタカナ|を書く"},
    };
    for (const auto& c : cases) {
        show(c.text, 1000.0f);
        have_glyphs(c.text);
        focus_at(point(0, width_of(c.text) + 5.0f));
        press(c.keys);
        driver.type("|");
        EXPECT_EQ(text, c.after) << c.name;
        driver.press_key(ImGuiKey_Escape);
    }
}

// Word steps and word deletions stop at the starts and ends of words only:
// punctuation, blanks and blank lines are passed over, so the word before a
// paragraph is the last word of the paragraph above.
TEST_F(FieldKeys, WordStepsPassOverPunctuationAndBlankLines) {
    const std::string paragraphs = "First paragraph.\n\nSecond one";
    const struct {
        const char* name;
        std::string text;
        std::size_t row;
        const char* before;  // what the click lands after, in its row
        Keys keys;
        std::string after;  // with "|" where the caret is
    } cases[] = {
        {"Ctrl+Left from a paragraph's start",
         paragraphs,
         2,
         "",
         {{ImGuiKey_LeftArrow, ImGuiMod_Ctrl}},
         "First |paragraph.\n\nSecond one"},
        {"Ctrl+Backspace from a paragraph's start",
         paragraphs,
         2,
         "",
         {{ImGuiKey_Backspace, ImGuiMod_Ctrl}},
         "First |Second one"},
        {"Ctrl+Right to the end of a paragraph's last word",
         paragraphs,
         0,
         "First",
         {{ImGuiKey_RightArrow, ImGuiMod_Ctrl}},
         "First paragraph|.\n\nSecond one"},
        {"Ctrl+Right over a hyphen", "well-being", 0, "", {{ImGuiKey_RightArrow, ImGuiMod_Ctrl}}, "well|-being"},
        {"Ctrl+Right twice over a hyphen",
         "well-being",
         0,
         "",
         {{ImGuiKey_RightArrow, ImGuiMod_Ctrl}, {ImGuiKey_RightArrow, ImGuiMod_Ctrl}},
         "well-being|"},
        {"Ctrl+Left twice over a hyphen",
         "well-being",
         0,
         "well-being",
         {{ImGuiKey_LeftArrow, ImGuiMod_Ctrl}, {ImGuiKey_LeftArrow, ImGuiMod_Ctrl}},
         "|well-being"},
        {"Ctrl+Delete before a hyphen", "well-being", 0, "well", {{ImGuiKey_Delete, ImGuiMod_Ctrl}}, "well|"},
        {"Ctrl+Backspace after a hyphen", "well-being", 0, "well-", {{ImGuiKey_Backspace, ImGuiMod_Ctrl}}, "|being"},
    };
    for (const auto& c : cases) {
        show(c.text, 1000.0f);
        have_glyphs(c.text);
        focus_at(point(c.row, width_of(c.before) + 1.0f));
        press(c.keys);
        driver.type("|");
        EXPECT_EQ(text, c.after) << c.name;
        driver.press_key(ImGuiKey_Escape);
    }
}

// AltGr arrives as Ctrl and Alt held together: what it types goes in. Ctrl
// alone is a shortcut and types nothing.
TEST_F(FieldKeys, CharactersTypedWithAltGrArrive) {
    show("", 300.0f);
    focus_at(point(0, 1.0f));
    driver.type("@", ImGuiMod_Ctrl | ImGuiMod_Alt);
    driver.type("€", ImGuiMod_Ctrl | ImGuiMod_Alt);
    driver.type("ł{", ImGuiMod_Ctrl | ImGuiMod_Alt);
    EXPECT_EQ(text, "@€ł{");
    driver.type("q", ImGuiMod_Ctrl);
    EXPECT_EQ(text, "@€ł{");
    driver.type("}", ImGuiMod_Alt);
    EXPECT_EQ(text, "@€ł{}");
}

}  // namespace
}  // namespace tessarel::testing
