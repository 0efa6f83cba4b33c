// The caret of a text field, the note field and the single-line one alike,
// steps over what a reader sees as one character, a grapheme cluster of
// Unicode's text segmentation (UAX #29): an emoji sequence joined by ZWJ, a
// flag of two regional indicators, a keycap, an emoji with its skin tone, a
// letter with its marks. Backspace takes such a cluster whole, but of a
// letter with marks only the last mark, as the desktop's own fields do.
// Each stray byte and a NUL stay clusters of their own. Expected texts mark
// the caret with "|", typed there.

#include "either_field_fixture.h"

#include "glyph_atlas/glyph_coverage.h"
#include "text_field/line_field.h"
#include "text_field/row_cache.h"
#include "text_field/wrapped_field.h"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <utility>
#include <vector>

namespace tessarel::testing {
namespace {

using namespace std::string_literals;
using Keys = std::vector<std::pair<ImGuiKey, ImGuiKeyChord>>;

class CaretClusters : public EitherFieldTest {
protected:
    // Shows shown in a field of its own, edited, its glyphs in the atlas.
    void start_with(std::string shown) {
        driver.press_key(ImGuiKey_Escape);
        text = std::move(shown);
        ++field_scope;
        driver.run_frame([&] {
            driver.draw();
            request_glyphs(text + "|");
        });
        driver.wait_for_glyphs();
        driver.run_frames(2);
        driver.click_at(point(1.0f));
        driver.run_frames(30);  // no double click with the next one
    }

    // A point of the field's first row, x pixels from the start of its text.
    ImVec2 point(float x) const {
        const ItemRecord* field = driver.find(field_label);
        EXPECT_NE(field, nullptr);
        if (!field) return ImVec2();
        return ImVec2(field->rect.Min.x + padding.x + x, field->rect.Min.y + padding.y + 0.5f * font_size);
    }

    float width_of(std::string_view piece) const {
        return font->CalcTextSizeA(font_size, FLT_MAX, 0.0f, piece.data(), piece.data() + piece.size()).x;
    }

    void press(const Keys& keys) {
        for (const auto& [key, mods] : keys) driver.press_key(key, mods);
    }
};

const std::string scientist = "👩🏽‍🔬";  // woman, skin tone, ZWJ, microscope
const std::string flag = "🇪🇺";
const std::string keycap = "1️⃣";  // digit, VS16, combining keycap
const std::string thumb = "👍🏽";
const std::string marked_e = "e\u0301\u0323";  // e with acute and dot below
const std::string bytes = "a\xE4\xB8\0b"s;     // a truncated sequence, its bytes stray, and a NUL

constexpr std::pair<ImGuiKey, ImGuiKeyChord> start = {ImGuiKey_Home, ImGuiMod_Ctrl};
constexpr std::pair<ImGuiKey, ImGuiKeyChord> left = {ImGuiKey_LeftArrow, 0};
constexpr std::pair<ImGuiKey, ImGuiKeyChord> right = {ImGuiKey_RightArrow, 0};
constexpr std::pair<ImGuiKey, ImGuiKeyChord> backspace = {ImGuiKey_Backspace, 0};
constexpr std::pair<ImGuiKey, ImGuiKeyChord> del = {ImGuiKey_Delete, 0};

// From the caret at the text's end, unless the keys go to its start first.
TEST_P(CaretClusters, StepsAndDeletionsTakeWholeClusters) {
    const struct {
        const char* name;
        std::string text;
        Keys keys;
        std::string after;
    } cases[] = {
        {"Right over a ZWJ sequence", scientist + "x", {start, right}, scientist + "|x"},
        {"Right over a flag", flag + "🇩🇪", {start, right}, flag + "|🇩🇪"},
        {"Right over a keycap", keycap + "2", {start, right}, keycap + "|2"},
        {"Right over a skin-toned emoji", thumb + "!", {start, right}, thumb + "|!"},
        {"Right over a base and two marks", marked_e + "x", {start, right}, marked_e + "|x"},
        {"Left over a ZWJ sequence", "x" + scientist, {left}, "x|" + scientist},
        {"Left over a flag", flag + "🇩🇪", {left}, flag + "|🇩🇪"},
        {"Left over a conjunct", "नमस्ते", {left}, "नम|स्ते"},
        {"Right over stray bytes", bytes, {start, right, right, right}, "a\xE4\xB8|\0b"s},
        {"Right over a NUL", bytes, {start, right, right, right, right}, "a\xE4\xB8\0|b"s},
        {"Backspace after a ZWJ sequence", "x" + scientist, {backspace}, "x|"},
        {"Backspace after the second flag", "x" + flag + "🇩🇪", {backspace}, "x" + flag + "|"},
        {"Backspace after a keycap", "x" + keycap, {backspace}, "x|"},
        {"Backspace after a skin-toned emoji", "x" + thumb, {backspace}, "x|"},
        {"Backspace after marks takes the last", marked_e, {backspace}, "e\u0301|"},
        {"Backspace twice takes both marks", marked_e, {backspace, backspace}, "e|"},
        {"Backspace after a conjunct takes its vowel sign", "नमस्ते", {backspace}, "नमस्त|"},
        {"Backspace after an Arabic point", "بِسْمِ", {backspace}, "بِسْم|"},
        {"Delete before a ZWJ sequence", scientist + "x", {start, del}, "|x"},
        {"Delete before a base and two marks", marked_e + "x", {start, del}, "|x"},
        {"Backspace after a NUL", bytes, {left, backspace}, "a\xE4\xB8|b"},
        {"Backspace after a stray byte", bytes, {left, left, backspace}, "a\xE4|\0b"s},
        {"Delete before a stray byte", bytes, {start, right, del}, "a|\xB8\0b"s},
    };
    for (const auto& c : cases) {
        start_with(c.text);
        driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
        press(c.keys);
        driver.type("|");
        EXPECT_EQ(text, c.after) << c.name;
    }
}

// Shift and an arrow choose a whole cluster.
TEST_P(CaretClusters, ShiftChoosesWholeClusters) {
    const struct {
        const char* name;
        std::string text;
        Keys keys;
        std::string chosen;
    } cases[] = {
        {"Shift+Left", "x" + scientist, {{ImGuiKey_LeftArrow, ImGuiMod_Shift}}, scientist},
        {"Shift+Right", flag + "🇩🇪", {start, {ImGuiKey_RightArrow, ImGuiMod_Shift}}, flag},
        {"Shift+Left twice",
         "x" + keycap + thumb,
         {{ImGuiKey_LeftArrow, ImGuiMod_Shift}, {ImGuiKey_LeftArrow, ImGuiMod_Shift}},
         keycap + thumb},
        {"Shift+Right, then Shift+Left",
         marked_e + "xy",
         {start,
          {ImGuiKey_RightArrow, ImGuiMod_Shift},
          {ImGuiKey_RightArrow, ImGuiMod_Shift},
          {ImGuiKey_LeftArrow, ImGuiMod_Shift}},
         marked_e},
    };
    for (const auto& c : cases) {
        start_with(c.text);
        driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
        press(c.keys);
        driver.clipboard.clear();
        driver.press_key(ImGuiKey_C, ImGuiMod_Ctrl);
        EXPECT_EQ(driver.clipboard, c.chosen) << c.name;
    }
}

// A click inside a cluster puts the caret at its nearer edge: x pixels past
// the end of a piece of it.
TEST_P(CaretClusters, AClickInsideAClusterGoesToItsNearerEdge) {
    const struct {
        const char* name;
        std::string text;
        std::string piece;
        float x;
        std::string after;
    } cases[] = {
        {"near the start of a ZWJ sequence", scientist + "x", "👩", 3.0f, "|" + scientist + "x"},
        {"near its end", scientist + "x", "👩🏽", -4.0f, scientist + "|x"},
        {"on the second half of a flag", flag + "x", "🇪", 3.0f, flag + "|x"},
        {"past the middle of a letter with marks", marked_e + "x", "e", -2.0f, marked_e + "|x"},
    };
    for (const auto& c : cases) {
        start_with(c.text);
        driver.click_at(point(width_of(c.piece) + c.x));
        driver.run_frames(30);
        driver.type("|");
        EXPECT_EQ(text, c.after) << c.name;
    }
}

// Rows are the note field's alone.
class NoteCaretClusters : public CaretClusters {};

// Up and Down in a note field land at the cluster edge nearest the column;
// End stops before a line break, "\r\n" being one cluster.
TEST_P(NoteCaretClusters, RowsAreReachedAtClusterEdges) {
    start_with("mmmmm\n" + scientist + scientist);
    driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
    for (int i = 0; i < 3; ++i) driver.press_key(ImGuiKey_RightArrow);
    ASSERT_GT(width_of("mmm"), width_of(scientist) / 2.0f);
    ASSERT_LT(width_of("mmm"), width_of(scientist) * 1.5f);
    driver.press_key(ImGuiKey_DownArrow);
    driver.type("|");
    EXPECT_EQ(text, "mmmmm\n" + scientist + "|" + scientist);

    start_with("ab\r\ncd");
    driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_End);
    driver.type("|");
    EXPECT_EQ(text, "ab|\r\ncd");
}

// Word steps take ICU's words in either field.
TEST_P(CaretClusters, WordStepsTakeDictionaryWords) {
    start_with("研究项目的目标");  // the aim of the project
    driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_LeftArrow, ImGuiMod_Ctrl);
    driver.type("|");
    EXPECT_EQ(text, "研究项目的|目标");
    driver.press_key(ImGuiKey_Backspace);
    driver.press_key(ImGuiKey_Backspace, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "研究项目目标");
}

INSTANTIATE_TEST_SUITE_P(NoteAndLine, CaretClusters, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("SingleLine") : std::string("Note");
                         });
INSTANTIATE_TEST_SUITE_P(Note, NoteCaretClusters, ::testing::Values(false));

}  // namespace
}  // namespace tessarel::testing
