// The pointer leaving the window: the window runner then hands the toolkit
// "no pointer" (the place -FLT_MAX), and a hover text shown goes in that frame.

#include "driver.h"

#include "ui/widgets.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace tessarel::testing {
namespace {

constexpr const char* hover = "Provide details for the reference to this source";

TEST(PointerLeave, HoverTextGoesInTheFrameAfterThePointerLeaves) {
    Driver driver;
    driver.draw = [] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(400.0f, 200.0f));
        ImGui::Begin("buttons", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        info_button(hover);
        ImGui::End();
    };
    driver.run_frame();
    const ItemRecord* button = driver.find("ℹ", "buttons");
    ASSERT_NE(button, nullptr);
    const ImVec2 at = button->rect.GetCenter();
    driver.hover(at, 1.0f);
    ASSERT_EQ(driver.drawn_text("##Tooltip"), std::string(hover) + "\n");

    driver.io().AddMousePosEvent(-FLT_MAX, -FLT_MAX);
    driver.run_frame();
    EXPECT_EQ(driver.drawn_text("##Tooltip"), "");
    driver.run_frames(60);
    EXPECT_EQ(driver.drawn_text("##Tooltip"), "") << "came back with no pointer";

    driver.hover(at, 1.0f);
    EXPECT_EQ(driver.drawn_text("##Tooltip"), std::string(hover) + "\n") << "the pointer back on the button";
}

}  // namespace
}  // namespace tessarel::testing
