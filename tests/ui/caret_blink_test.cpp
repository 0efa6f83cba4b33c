// The caret's blink in every text field, as the frames draw it: shown for
// 1.1 s after input, then hidden 0.4 s and shown 0.8 s in turn, and shown for
// good from 10 s after the last input; and what the window runner is told to
// wait for.

#include "driver.h"

#include "text_field/caret_blink.h"
#include "text_field/wrapped_field.h"
#include "ui/widgets.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

// The moments (seconds after an input) at which the caret hides or shows
// again: hides 1.1 s after the input, shows 0.4 s later, hides 0.8 s after
// that, and so on until it stays shown from 9.9 s on (the blink stops at 10 s,
// within a shown part).
std::vector<double> caret_changes() {
    std::vector<double> changes;
    for (double hide = 1.1; hide < 10.0; hide += 1.2) {
        changes.push_back(hide);
        changes.push_back(hide + 0.4);
    }
    return changes;
}

bool expected_shown(double since_input) {
    bool shown = true;
    for (const double change : caret_changes())
        if (since_input >= change) shown = !shown;
    return shown;
}

std::optional<double> expected_change_in(double since_input) {
    for (const double change : caret_changes())
        if (change > since_input) return change - since_input;
    return std::nullopt;
}

bool near_change(double since_input, double margin) {
    for (const double change : caret_changes())
        if (std::abs(since_input - change) <= margin) return true;
    return false;
}

TEST(CaretBlinkRule, ShownAndNextChangeAtEveryMomentAfterInput) {
    ASSERT_EQ(caret_changes().size(), 16u);
    EXPECT_NEAR(caret_changes().back(), 9.9, 1e-9);
    for (int ms = 0; ms <= 15000; ms += 5) {
        const double t = ms / 1000.0;
        if (near_change(t, 0.001)) continue;
        const float phase = caret_restart_phase + static_cast<float>(t);
        EXPECT_EQ(caret_shown(phase), expected_shown(t)) << t << " s after input";
        const std::optional<float> change = caret_change_in(phase);
        const std::optional<double> expected = expected_change_in(t);
        ASSERT_EQ(change.has_value(), expected.has_value()) << t << " s after input";
        if (change) EXPECT_NEAR(*change, *expected, 1e-4) << t << " s after input";
    }
}

// One kind of text field, drawn alone in a window, empty and without a hint,
// so that its caret is the only thing drawn in the text colour. Our fields
// restart the blink in the frame of the input; the toolkit's restart it and
// then add the frame's time step.
struct FieldKind {
    const char* name;
    std::function<void(std::string& text, float& number)> draw;
    bool toolkits = false;
};

const FieldKind field_kinds[] = {
    {"note field", [](std::string& text, float&) { wrapped_field("##note", text, "", 400.0f, 4.0f, 0.0f, nullptr); }},
    {"single-line field", [](std::string& text, float&) { text_field("single", text, nullptr); }},
    {"number field typing",
     [](std::string&, float& number) { drag_decimal("number", number, 0.0f, 10.0f, 1.0f, "", 80.0f); }, true},
};

void PrintTo(const FieldKind& kind, std::ostream* out) { *out << kind.name; }

class CaretBlinkTest : public ::testing::TestWithParam<FieldKind> {
protected:
    CaretBlinkTest() {
        driver.draw = [this] {
            ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
            ImGui::SetNextWindowSize(ImVec2(600.0f, 400.0f));
            ImGui::Begin("field", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
            ImGui::SetCursorPos(ImVec2(20.0f, 20.0f));
            GetParam().draw(text, number);
            ImGui::End();
        };
        driver.before_frame = [this] { steer_frame_time(*driver.context(), true); };
        driver.time_step = step;
        driver.run_frames(2);
    }

    // Seconds after the input that the caret's blink counts at the end of the
    // input's frame, whose time step was time_step.
    double after_input_frame(float time_step) const { return GetParam().toolkits ? time_step : 0.0; }

    // A frame of that time step, as the window runner draws it.
    void frame(float time_step) {
        driver.time_step = time_step;
        driver.run_frame();
        driver.time_step = step;
        since_input += time_step;
    }

    // Into the field with a click. The input is the frame in which the field
    // first holds the keyboard: the press, or for the number field a frame or
    // two after the release.
    void focus() {
        bool seen = false;
        const auto count = [&] {
            if (seen) {
                since_input += step;
            } else if (driver.context()->PlatformImeData.WantVisible) {
                seen = true;
                since_input = after_input_frame(step);
            }
        };
        driver.move_mouse(ImVec2(40.0f, 28.0f));
        driver.mouse_button(true);
        count();
        driver.mouse_button(false);
        count();
        for (int i = 0; i < 4 && !seen; ++i) {
            driver.run_frame();
            count();
        }
        ASSERT_TRUE(seen) << "the field did not take the keyboard";
    }

    // Anything in the text colour: the drag value's number shows only while
    // it is not typed into.
    bool caret_drawn() const {
        const ImGuiWindow* window = driver.window("field");
        if (!window) return false;
        const ImU32 text_colour = ImGui::GetColorU32(ImGuiCol_Text);
        for (const ImDrawVert& vertex : window->DrawList->VtxBuffer)
            if (vertex.col == text_colour) return true;
        return false;
    }

    static constexpr float step = 1.0f / 64.0f;
    Driver driver;
    std::string text;
    float number = 3.0f;
    double since_input = 0.0;
};

INSTANTIATE_TEST_SUITE_P(Fields, CaretBlinkTest, ::testing::ValuesIn(field_kinds),
                         [](const ::testing::TestParamInfo<FieldKind>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ' || c == '-') c = '_';
                             return name;
                         });

// Frame by frame for 12 s after the click: the caret drawn when the rule shows
// it, and the runner told how long until the next change, nothing from the
// last change on.
TEST_P(CaretBlinkTest, BlinksThenStaysShownFromTenSecondsAfterInput) {
    EXPECT_FALSE(caret_change_after_frame(*driver.context())) << "no field holds the keyboard yet";
    focus();
    const double margin = 1.5 * step;
    int hidden_frames = 0;
    while (since_input < 12.0) {
        frame(step);
        if (near_change(since_input, margin)) continue;
        const bool drawn = caret_drawn();
        EXPECT_EQ(drawn, expected_shown(since_input)) << since_input << " s after the click";
        hidden_frames += drawn ? 0 : 1;
        const std::optional<float> change = caret_change_after_frame(*driver.context());
        const std::optional<double> expected = expected_change_in(since_input);
        ASSERT_EQ(change.has_value(), expected.has_value()) << since_input << " s after the click";
        if (change) EXPECT_NEAR(*change, *expected, 1e-3) << since_input << " s after the click";
    }
    EXPECT_GT(hidden_frames, 100) << "the caret never blinked";
}

// The runner draws only at the caret's changes and not at all after the
// last one, so frames come far apart: the phase after a long wait decides.
TEST_P(CaretBlinkTest, AfterLongWaitsTheCaretIsWhereTheClockSays) {
    focus();
    frame(1.3f - static_cast<float>(since_input));  // 1.3 s: hidden
    EXPECT_FALSE(caret_drawn());
    frame(8.5f);  // 9.8 s: hidden, until 9.9
    EXPECT_FALSE(caret_drawn());
    const std::optional<float> change = caret_change_after_frame(*driver.context());
    ASSERT_TRUE(change);
    EXPECT_NEAR(*change, 0.1, 0.01);
    frame(1.0f);  // 10.8 s: a blinking caret would be hidden
    EXPECT_TRUE(caret_drawn());
    EXPECT_FALSE(caret_change_after_frame(*driver.context()));
    frame(40.0f);
    EXPECT_TRUE(caret_drawn());
    EXPECT_FALSE(caret_change_after_frame(*driver.context()));
}

// Input while the caret is hidden, and after the blink has stopped, shows the
// caret at once and starts the blink again.
TEST_P(CaretBlinkTest, InputShowsTheCaretAndRestartsTheBlink) {
    focus();
    frame(1.3f - static_cast<float>(since_input));
    ASSERT_FALSE(caret_drawn());
    driver.type(" ");  // draws nothing but the caret
    EXPECT_TRUE(caret_drawn()) << "typing";
    std::optional<float> change = caret_change_after_frame(*driver.context());
    ASSERT_TRUE(change);
    EXPECT_NEAR(*change, 1.1, 2.0 * step);

    frame(1.2f);
    ASSERT_FALSE(caret_drawn());
    driver.context()->IO.AddKeyEvent(ImGuiKey_LeftArrow, true);
    frame(step);
    EXPECT_TRUE(caret_drawn()) << "an arrow key";
    driver.context()->IO.AddKeyEvent(ImGuiKey_LeftArrow, false);
    frame(step);

    frame(30.0f);
    ASSERT_FALSE(caret_change_after_frame(*driver.context()));
    driver.type(" ");
    frame(step);
    change = caret_change_after_frame(*driver.context());
    ASSERT_TRUE(change) << "the blink did not start again after the stop";
    EXPECT_NEAR(*change, 1.1 - step, 2.0 * step);
    frame(1.2f);
    EXPECT_FALSE(caret_drawn()) << "blinking again";
}

// The runner draws nothing while nothing happens, so the frame of a keystroke
// after a still wait has all of the wait as its time step: the caret shows in
// that frame and blinks from it as after any input.
TEST_P(CaretBlinkTest, AKeystrokeAfterAStillWaitShowsTheCaretAndBlinksFromIt) {
    focus();
    for (const float wait : {20.0f, 1.3f}) {
        driver.io().AddInputCharactersUTF8(" ");
        frame(wait);
        since_input = after_input_frame(input_frame_step);
        EXPECT_TRUE(caret_drawn()) << "in the frame of the keystroke after " << wait << " s";
        const std::optional<float> change = caret_change_after_frame(*driver.context());
        ASSERT_TRUE(change) << "no blink after the keystroke after " << wait << " s";
        EXPECT_NEAR(*change, *expected_change_in(since_input), 1e-3) << "after " << wait << " s";
        int hidden_frames = 0;
        while (since_input < 3.0) {
            frame(step);
            if (near_change(since_input, 1.5 * step)) continue;
            const bool drawn = caret_drawn();
            EXPECT_EQ(drawn, expected_shown(since_input)) << since_input << " s after the keystroke after " << wait;
            hidden_frames += drawn ? 0 : 1;
        }
        EXPECT_GT(hidden_frames, 30) << "the caret never blinked after the keystroke after " << wait << " s";
    }
}

// A modifier pressed alone is no input to a caret: a still wait it ends
// leaves the blink going on where the toolkit's clock has it, the whole wait
// counted, as the window runner's next wake-up is.
TEST_P(CaretBlinkTest, AModifierAloneAfterAStillWaitLeavesTheBlinkWhereTheClockSays) {
    focus();
    for (const float wait : {1.3f, 4.0f}) {  // 1.3 s after the click: hidden; 5.3 s: shown
        driver.io().AddKeyEvent(ImGuiMod_Shift, true);
        driver.io().AddKeyEvent(ImGuiKey_LeftShift, true);
        frame(wait);
        EXPECT_EQ(caret_drawn(), expected_shown(since_input)) << since_input << " s after the click";
        const std::optional<float> change = caret_change_after_frame(*driver.context());
        ASSERT_TRUE(change) << since_input << " s after the click";
        EXPECT_NEAR(*change, *expected_change_in(since_input), 1e-3) << since_input << " s after the click";
        driver.io().AddKeyEvent(ImGuiMod_Shift, false);
        driver.io().AddKeyEvent(ImGuiKey_LeftShift, false);
        frame(step);
    }
}

// Only the frame that ends a still wait with input that restarts a caret gets
// the short step; the toolkit's clock gets the whole wait either way.
struct SteeredFrame {
    const char* name;
    float time_step;
    std::function<void(ImGuiIO&)> input;
    bool woken;
    float expected_step;
};

const SteeredFrame steered_frames[] = {
    {"a character after 20 s", 20.0f, [](ImGuiIO& io) { io.AddInputCharactersUTF8("a"); }, true, input_frame_step},
    {"a key after 1.3 s", 1.3f, [](ImGuiIO& io) { io.AddKeyEvent(ImGuiKey_A, true); }, true, input_frame_step},
    {"a button after 0.5 s", 0.5f, [](ImGuiIO& io) { io.AddMouseButtonEvent(0, true); }, true, input_frame_step},
    {"the pointer's place after 0.5 s", 0.5f, [](ImGuiIO& io) { io.AddMousePosEvent(5.0f, 5.0f); }, true, 0.5f},
    {"the wheel after 0.5 s", 0.5f, [](ImGuiIO& io) { io.AddMouseWheelEvent(0.0f, 1.0f); }, true, 0.5f},
    {"the pointer's place 30 ms on", 0.03f, [](ImGuiIO& io) { io.AddMousePosEvent(5.0f, 5.0f); }, true, 0.03f},
    {"a key 30 ms on", 0.03f, [](ImGuiIO& io) { io.AddKeyEvent(ImGuiKey_A, true); }, true, 0.03f},
    {"a key after a slow frame, no wait", 0.5f, [](ImGuiIO& io) { io.AddKeyEvent(ImGuiKey_A, true); }, false, 0.5f},
    {"a modifier alone after 1.3 s", 1.3f,
     [](ImGuiIO& io) {
         io.AddKeyEvent(ImGuiMod_Ctrl, true);
         io.AddKeyEvent(ImGuiKey_LeftCtrl, true);
     },
     true, 1.3f},
};

TEST(FrameSteering, ShortensOnlyAStillWaitEndedByInputThatRestartsACaret) {
    for (const SteeredFrame& steered : steered_frames) {
        Driver driver;
        driver.run_frame();
        const double clock = driver.context()->Time;
        float step = 0.0f;
        driver.before_frame = [&] {
            steer_frame_time(*driver.context(), steered.woken);
            step = driver.io().DeltaTime;
        };
        driver.time_step = steered.time_step;
        steered.input(driver.io());
        driver.run_frame();
        EXPECT_FLOAT_EQ(step, steered.expected_step) << steered.name;
        EXPECT_NEAR(driver.context()->Time - clock, steered.time_step, 1e-4) << steered.name;
    }
}

// While the window holds the keyboard with the pointer outside, every frame
// brings the pointer's place twice (SDL's record of it, then none); the key
// repeat of a held Backspace still counts the frames' whole steps.
TEST(FrameSteering, PointerPlacesLeaveKeyRepeatAlone) {
    int deleted[2] = {0, 0};
    for (const bool pointer_places : {false, true}) {
        Driver driver(ImVec2(600.0f, 200.0f));
        std::string text(60, 'x');
        driver.draw = [&] {
            ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
            ImGui::SetNextWindowSize(ImVec2(600.0f, 200.0f));
            ImGui::Begin("field", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
            ImGui::SetCursorPos(ImVec2(20.0f, 20.0f));
            text_field("single", text, nullptr);
            ImGui::End();
        };
        driver.before_frame = [&] { steer_frame_time(*driver.context(), true); };
        driver.run_frames(2);
        driver.click_at(ImVec2(40.0f, 28.0f));
        driver.press_key(ImGuiKey_End);
        driver.move_mouse(ImVec2(-FLT_MAX, -FLT_MAX));
        ASSERT_EQ(text.size(), 60u);
        ASSERT_TRUE(driver.context()->PlatformImeData.WantVisible) << "the field does not hold the keyboard";

        driver.time_step = 0.03f;
        driver.io().AddKeyEvent(ImGuiKey_Backspace, true);
        for (int frame = 0; frame < 34; ++frame) {  // 1.02 s
            if (pointer_places) {
                driver.io().AddMousePosEvent(900.0f, 500.0f);
                driver.io().AddMousePosEvent(-FLT_MAX, -FLT_MAX);
            }
            driver.run_frame();
        }
        deleted[pointer_places ? 1 : 0] = 60 - static_cast<int>(text.size());
    }
    EXPECT_GE(deleted[0], 10) << "Backspace did not repeat";
    EXPECT_EQ(deleted[1], deleted[0]) << "characters deleted in 1 s with the pointer's place in every frame";
}

}  // namespace
}  // namespace tessarel::testing
