#include "platform/redraw_policy.h"

#include "text_field/caret_blink.h"

#include <gtest/gtest.h>

namespace tessarel {
namespace {

// After input: three frames at once, then one every 30 ms for a second, then none until
// something happens; queued input is drawn at once.
TEST(RedrawPolicy, SettlesThenLivelyThenSleeps) {
    RedrawPolicy policy;
    policy.note_activity(10.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(policy.wait_ms(10.0, false), 0) << i;
        policy.note_frame(false);
    }
    EXPECT_EQ(policy.wait_ms(10.1, false), 30);
    EXPECT_EQ(policy.wait_ms(10.99, false), 30);
    EXPECT_EQ(policy.wait_ms(11.0, false), -1);
    EXPECT_EQ(policy.wait_ms(99.0, true), 0);
}

// While the interface animates, a frame every 16 ms.
TEST(RedrawPolicy, AnimationKeepsFramesComingUntilItEnds) {
    RedrawPolicy policy;
    policy.note_frame(true);
    EXPECT_EQ(policy.wait_ms(50.0, false), 16);
    policy.note_frame(false);
    EXPECT_EQ(policy.wait_ms(50.0, false), -1);
}

TEST(RedrawPolicy, IdleFromTheStartUntilSomethingHappens) {
    RedrawPolicy policy;
    EXPECT_EQ(policy.wait_ms(0.0, false), -1);
    policy.note_activity(5.0);
    EXPECT_EQ(policy.wait_ms(5.0, false), 0);
}

// A field holding the keyboard, long after the last input elsewhere: the loop sleeps until one
// millisecond past the moment its caret next appears or disappears (shown 1.1 s after input, then
// hidden 0.4 s and shown 0.8 s in turn), and for good from 10 s after the input on.
TEST(RedrawPolicy, WaitsForTheCaretsNextChangeOnly) {
    struct Case {
        const char* name;
        float phase;  // of the caret drawn in the frame at 50 s
        double now;   // when the loop asks
        int wait;
    };
    const Case cases[] = {
        {"just typed: hides 1.1 s later", caret_restart_phase, 50.0, 1101},
        {"shown part begun: hides after 0.8 s", 0.0f, 50.0, 801},
        {"asked 0.2 s after the frame", 0.5f, 50.2, 101},
        {"hidden: shows at the next period", 0.9f, 50.0, 301},
        {"hidden in the last period: shows at 9.6", 9.5f, 50.0, 101},
        {"in the last shown part: stays", 9.65f, 50.0, -1},
        {"10 s after input: stays", caret_stop_phase, 50.0, -1},
        {"a minute after input", 60.0f, 50.0, -1},
        {"the change already due: draw now", 0.7f, 50.2, 0},
    };
    for (const Case& c : cases) {
        RedrawPolicy policy;
        policy.note_activity(0.0);
        for (int i = 0; i < RedrawPolicy::settle_frames; ++i) policy.note_frame(false);
        policy.note_frame(false, 50.0, caret_change_in(c.phase));
        EXPECT_EQ(policy.wait_ms(c.now, false), c.wait) << c.name;
    }
}

TEST(RedrawPolicy, CaretChangeSoonerThanTheLivelyRateComesFirst) {
    RedrawPolicy policy;
    policy.note_activity(20.0);
    for (int i = 0; i < 3; ++i) policy.note_frame(false);
    policy.note_frame(false, 20.5, caret_change_in(0.79f));
    EXPECT_EQ(policy.wait_ms(20.5, false), 11);
    policy.note_frame(false, 20.5, caret_change_in(0.0f));
    EXPECT_EQ(policy.wait_ms(20.5, false), 30);
}

TEST(RedrawPolicy, ACaretGoneFromTheFrameIsNoLongerWaitedFor) {
    RedrawPolicy policy;
    policy.note_frame(false, 7.0, caret_change_in(0.0f));
    EXPECT_EQ(policy.wait_ms(7.0, false), 801);
    policy.note_frame(false, 7.1, std::nullopt);
    EXPECT_EQ(policy.wait_ms(7.1, false), -1);
}

}  // namespace
}  // namespace tessarel
