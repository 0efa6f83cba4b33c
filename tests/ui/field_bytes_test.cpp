// The bytes a note field keeps and the rows it draws: whatever a file
// brings survives an edit elsewhere byte for byte, a row of odd bytes is
// drawn whole where the layout puts it, and only rows in view are drawn.

#include "field_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

class FieldBytes : public FieldTest {
protected:
    explicit FieldBytes(float view_height = 700.0f) : FieldTest(view_height) {}

    ImGuiWindow* view() const { return driver.window(window_name); }

    // Quads drawn in the text's colour.
    int text_quads() const {
        const ImU32 colour = ImGui::ColorConvertFloat4ToU32(driver.context()->Style.Colors[ImGuiCol_Text]);
        int vertices = 0;
        for (const ImDrawVert& v : view()->DrawList->VtxBuffer) vertices += v.col == colour;
        return vertices / 4;
    }

    const ImFontGlyph& glyph(char32_t c) const { return *font->FindGlyph(static_cast<ImWchar>(c)); }
};

// Sequences that are no UTF-8, and NUL, as a file may hold them: typing and
// deleting before, after and between them leaves them as they were.
TEST_F(FieldBytes, BytesOfNoValidSequenceSurviveAnEditElsewhere) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"three-byte overlong", "\xE0\x80\xAF"},
        {"four-byte overlong", "\xF0\x80\x80\xAF"},
        {"two-byte overlong", "\xC0\xAF"},
        {"surrogate halves", "\xED\xA0\x80\xED\xB0\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"truncated", "\xE2\x82"},
        {"truncated four bytes", "\xF0\x9F\x98"},
        {"lone continuation bytes", "\x80\xBF"},
        {"NUL", std::string("\0", 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker between two copies is one unit, three units after the start.
        const std::string original = "ab " + c.bytes + "x" + c.bytes + " cd";
        show(original, 1000.0f);
        focus_at(point(0, 1.0f));
        driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
        driver.type("new ");
        EXPECT_EQ(text, "new " + original);
        driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
        driver.type("!");
        EXPECT_EQ(text, "new " + original + "!");
        driver.press_key(ImGuiKey_Backspace);
        driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
        for (int i = 0; i < 4; ++i) driver.press_key(ImGuiKey_Delete);
        EXPECT_EQ(text, original);
        // Between the two copies: past "ab ", past the first copy's units.
        driver.press_key(ImGuiKey_Home, ImGuiMod_Ctrl);
        const int units_before = 3 + static_cast<int>(c.bytes.size());  // each byte of them one unit
        for (int i = 0; i < units_before; ++i) driver.press_key(ImGuiKey_RightArrow);
        driver.press_key(ImGuiKey_Delete);
        EXPECT_EQ(text, "ab " + c.bytes + c.bytes + " cd");
        driver.press_key(ImGuiKey_Escape);
    }
}

// NUL, a control character, a tab and a stray lead byte in one row: the
// row is drawn to its end, each of them as the replacement glyph with that
// glyph's advance (the tab as blank space), so its last letter is where the
// layout puts it.
TEST_F(FieldBytes, ARowOfOddBytesIsDrawnWhole) {
    const char bytes[] =
        "ab\0cd\x01"
        "ef\xE2g\th";
    const std::string shown(bytes, sizeof bytes - 1);
    show(shown, 800.0f);
    ASSERT_EQ(row_texts().size(), 1u);
    const float replacement = glyph(0xFFFD).AdvanceX;
    const float tab = font->GetCharAdvance('\t');
    const float before_h = width_of("ab") + replacement + width_of("cd") + replacement + width_of("ef") + replacement +
                           width_of("g") + tab;
    const ImVec2 origin(field_rect().Min.x + padding.x, field_rect().Min.y + padding.y);
    const std::vector<ImVec2> h = driver.glyph_quads(glyph('h'), window_name);
    ASSERT_EQ(h.size(), 1u);
    // Each glyph starts at a whole pixel.
    EXPECT_NEAR(h[0].x, origin.x + before_h + glyph('h').X0, 1.0f);
    EXPECT_NEAR(h[0].y, origin.y + glyph('h').Y0, 1.0f);
    EXPECT_EQ(driver.glyph_quads(glyph(0xFFFD), window_name).size(), 3u);
    EXPECT_EQ(driver.glyph_quads(glyph('g'), window_name).size(), 1u);
}

class FieldRowsInView : public FieldBytes {
protected:
    FieldRowsInView() : FieldBytes(300.0f) {}

    // Scrolls the view so that row k's top is at the view's top plus dy.
    void scroll_row_to(std::size_t k, float dy) {
        ImGuiWindow* w = view();
        const float row_top = field_rect().Min.y + padding.y + static_cast<float>(k) * font_size + w->Scroll.y;
        ImGui::SetCurrentContext(driver.context());
        ImGui::SetScrollY(w, row_top - w->InnerClipRect.Min.y - dy);
        driver.run_frames(2);
    }
};

// A row cut by the view's top edge still shows its lower half.
TEST_F(FieldRowsInView, ARowHalfScrolledOffTheTopIsDrawn) {
    std::string lines;
    for (int i = 0; i < 60; ++i) lines += i == 20 ? "QQQQ\n" : "xxxx\n";
    show(lines, 800.0f);
    scroll_row_to(20, -0.5f * font_size);
    const float clip_top = view()->InnerClipRect.Min.y;
    const std::vector<ImVec2> q = driver.glyph_quads(glyph('Q'), window_name);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_NEAR(q[0].y, clip_top - 0.5f * font_size + glyph('Q').Y0, 1.0f);
}

// A note of thousands of rows draws the rows in view, wherever it is
// scrolled. Every other row holds a stray byte, drawn glyph by glyph: those
// rows would leave their glyphs in the draw list even out of view.
TEST_F(FieldRowsInView, AThousandsOfRowsNoteDrawsOnlyTheRowsInView) {
    std::string lines;
    for (int i = 0; i < 5000; ++i) lines += (i % 2 ? "row\xFF" : "row ") + std::to_string(1000 + i) + "\n";
    show(lines, 800.0f);
    ASSERT_EQ(row_texts().size(), 5001u);
    const float rows_in_view = 300.0f / font_size;
    const int at_most = static_cast<int>(std::ceil(rows_in_view) + 1.0f) * 8;  // 8 glyphs a row, blanks too
    for (const std::size_t top_row : {0u, 2500u, 4990u}) {
        SCOPED_TRACE(top_row);
        if (top_row > 0) scroll_row_to(top_row, 0.0f);
        EXPECT_LE(text_quads(), at_most);
        EXPECT_GE(text_quads(), 7 * static_cast<int>(std::min(rows_in_view, 5001.0f - top_row) - 1.0f));
    }
}

}  // namespace
}  // namespace tessarel::testing
