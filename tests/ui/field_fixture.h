#pragma once

// One wrapped note field alone in a window, for the tests of its rules:
// rows, keys, bytes and drawing. Places are measured with the toolkit's own
// text sizes, which know nothing of the field.

#include "driver.h"

#include "glyph_atlas/glyph_coverage.h"
#include "support/field_rows.h"
#include "text_field/row_cache.h"
#include "text_field/text_rows.h"
#include "text_field/wrapped_field.h"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::testing {

class FieldTest : public ::testing::Test {
protected:
    static constexpr const char* field_label = "##f";
    static constexpr const char* window_name = "field";

    explicit FieldTest(float view_height = 700.0f) : view_height(view_height) {
        driver.draw = [this] {
            ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
            ImGui::SetNextWindowSize(ImVec2(900.0f, this->view_height));
            ImGui::Begin(window_name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
            font = ImGui::GetFont();
            font_size = ImGui::GetFontSize();
            padding = ImGui::GetStyle().FramePadding;
            wrapped_field(field_label, text, hint.c_str(), outer_width(), 4.0f, 0.0f, &rows);
            ImGui::End();
        };
        driver.run_frame();
    }

    float outer_width() const { return inner + 2.0f * padding.x; }

    // Shows text in a field whose rows are inner_width wide, scrolled to its top.
    void show(std::string shown, float inner_width) {
        text = std::move(shown);
        inner = inner_width;
        if (ImGuiWindow* window = driver.window(window_name)) ImGui::SetScrollY(window, 0.0f);
        driver.run_frames(2);
    }

    // Every glyph of text in the atlas, so that measures are final.
    void have_glyphs(std::string_view shown) {
        driver.run_frame([&] {
            driver.draw();
            request_glyphs(shown);
        });
        driver.wait_for_glyphs();
        driver.run_frame();
    }

    float width_of(std::string_view piece) const {
        return font->CalcTextSizeA(font_size, FLT_MAX, 0.0f, piece.data(), piece.data() + piece.size()).x;
    }

    ImRect field_rect() const {
        const ItemRecord* item = driver.find(field_label);
        return item ? item->rect : ImRect();
    }

    // Screen point x pixels into row r of the text, halfway down the row.
    ImVec2 point(std::size_t row, float x) const {
        const ImRect r = field_rect();
        return ImVec2(r.Min.x + padding.x + x, r.Min.y + padding.y + (static_cast<float>(row) + 0.5f) * font_size);
    }

    std::vector<std::string> row_texts() const {
        std::vector<std::string> out;
        if (const auto* laid_out = wrapped_field_rows(text, rows))
            for (const TextRow& row : *laid_out) out.push_back(text.substr(row.begin, row.end - row.begin));
        return out;
    }

    void focus_at(ImVec2 at) {
        driver.click_at(at);
        driver.run_frames(30);  // so that the next click is no double click
    }

    // Where the caret is, in bytes: a marker typed there, found and taken out again.
    std::size_t caret_offset() {
        const std::string before = text;
        driver.type("\x7C");  // "|"
        const std::size_t at = text.find('|');
        driver.press_key(ImGuiKey_Backspace);
        EXPECT_EQ(text, before);
        return at;
    }

    float view_height;
    Driver driver{ImVec2(1000.0f, 800.0f)};
    std::string text;
    RowCache rows;  // the field's, as a note list keeps them
    std::string hint;
    float inner = 300.0f;
    const ImFont* font = nullptr;
    float font_size = 0.0f;
    ImVec2 padding;
};

}  // namespace tessarel::testing
