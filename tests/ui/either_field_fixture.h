#pragma once

// One text field alone in a window: the note field, or the single-line one
// when the test's parameter is true. Each text a test starts with is shown in
// a field scope of its own, so that no history or caret of the last one stays.

#include "driver.h"

#include "text_field/line_field.h"
#include "text_field/row_cache.h"
#include "text_field/wrapped_field.h"

#include <gtest/gtest.h>

#include <string>

namespace tessarel::testing {

class EitherFieldTest : public ::testing::TestWithParam<bool> {
protected:
    static constexpr const char* field_label = "##f";

    EitherFieldTest() {
        driver.draw = [this] {
            ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
            ImGui::SetNextWindowSize(ImVec2(900.0f, 700.0f));
            ImGui::Begin("field", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
            font = ImGui::GetFont();
            font_size = ImGui::GetFontSize();
            padding = ImGui::GetStyle().FramePadding;
            ImGui::PushID(field_scope);
            if (single_line())
                line_field(field_label, text, "", 600.0f);
            else
                wrapped_field(field_label, text, "", 600.0f, 4.0f, 0.0f, &rows);
            ImGui::PopID();
            ImGui::End();
        };
        driver.run_frames(2);
    }

    bool single_line() const { return GetParam(); }

    Driver driver{ImVec2(1000.0f, 800.0f)};
    std::string text;
    RowCache rows;  // the note field's, as a note list keeps them
    int field_scope = 0;
    const ImFont* font = nullptr;
    float font_size = 0.0f;
    ImVec2 padding;
};

}  // namespace tessarel::testing
