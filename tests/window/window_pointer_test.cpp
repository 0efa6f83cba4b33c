#include "platform/window_pointer.h"

#include <cfloat>
#include <string>
#include <vector>

#include <imgui_internal.h>

#include <gtest/gtest.h>

namespace tessarel {
namespace {

class WindowPointerTest : public ::testing::Test {
protected:
    void SetUp() override { context_ = ImGui::CreateContext(); }
    void TearDown() override { ImGui::DestroyContext(context_); }

    // The queue written out: "pos 10,20", "button 0 down", "key".
    std::vector<std::string> queue() const {
        std::vector<std::string> out;
        for (const ImGuiInputEvent& event : context_->InputEventsQueue) {
            if (event.Type == ImGuiInputEventType_MousePos) {
                out.push_back(event.MousePos.PosX == -FLT_MAX ? std::string("pos gone")
                                                              : "pos " + std::to_string(int(event.MousePos.PosX)) +
                                                                    "," + std::to_string(int(event.MousePos.PosY)));
            } else if (event.Type == ImGuiInputEventType_MouseButton) {
                out.push_back("button " + std::to_string(event.MouseButton.Button) +
                              (event.MouseButton.Down ? " down" : " up"));
            } else {
                out.push_back("other");
            }
        }
        return out;
    }

    ImGuiContext* context_ = nullptr;
};

WindowPointer at(float x, float y, bool held = false) { return {true, held, x, y}; }

// The window's events moved the pointer to (300, 40) and pressed there; the backend's frame start
// then queued its stale screen record (12, 500): the press stays, the stale place goes.
TEST_F(WindowPointerTest, StaleGuessAfterTheEventsGivesWayToTheWindowsPlace) {
    ImGuiIO& io = context_->IO;
    io.AddMousePosEvent(300, 40);
    io.AddMouseButtonEvent(0, true);
    const int queued = context_->InputEventsQueue.Size;
    io.AddMousePosEvent(12, 500);
    correct_pointer(*context_, queued, at(300, 40, true));
    EXPECT_EQ(queue(), (std::vector<std::string>{"pos 300,40", "button 0 down"}));
}

// A still pointer: nothing queued, so the event loop may sleep.
TEST_F(WindowPointerTest, StillPointerQueuesNothing) {
    context_->IO.MousePos = ImVec2(300, 40);
    context_->IO.AddMousePosEvent(12, 500);
    correct_pointer(*context_, 0, at(300, 40));
    EXPECT_EQ(queue(), std::vector<std::string>{});
}

// Events left over from the last frame stay and are not repeated; the frame start's guesses are
// replaced, its other input kept.
TEST_F(WindowPointerTest, OnlyTheFrameStartsPlacesAreReplaced) {
    ImGuiIO& io = context_->IO;
    io.AddMouseButtonEvent(0, true);
    io.AddMousePosEvent(80, 90);
    const int queued = context_->InputEventsQueue.Size;
    io.AddMousePosEvent(-FLT_MAX, -FLT_MAX);
    io.AddKeyEvent(ImGuiKey_GamepadStart, true);
    io.AddMousePosEvent(12, 500);
    correct_pointer(*context_, queued, at(81, 90, true));
    EXPECT_EQ(queue(), (std::vector<std::string>{"button 0 down", "pos 80,90", "other", "pos 81,90"}));
}

// Outside the window: no pointer while no button is held; with a button held (a drag that left
// the window) the motion events lead and nothing is added.
TEST_F(WindowPointerTest, OutsideTheWindow) {
    struct Case {
        const char* name;
        bool held;
        std::vector<std::string> queue;
    };
    const Case cases[] = {
        {"no button", false, {"pos 300,40", "pos gone"}},
        {"dragging", true, {"pos 300,40"}},
    };
    for (const Case& c : cases) {
        context_->InputEventsQueue.clear();
        context_->IO.MousePos = ImVec2(0, 0);
        context_->IO.AddMousePosEvent(300, 40);
        const int queued = context_->InputEventsQueue.Size;
        context_->IO.AddMousePosEvent(1500, 900);
        correct_pointer(*context_, queued, WindowPointer{false, c.held, 0, 0});
        EXPECT_EQ(queue(), c.queue) << c.name;
    }
}

}  // namespace
}  // namespace tessarel
