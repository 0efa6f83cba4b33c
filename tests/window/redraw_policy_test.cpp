#include "platform/redraw_policy.h"

#include <gtest/gtest.h>

namespace tessarel {
namespace {

TEST(RedrawPolicy, SettlesThenLivelyThenSleeps) {
    RedrawPolicy policy;
    policy.note_activity(10.0);
    for (int i = 0; i < RedrawPolicy::settle_frames; ++i) {
        EXPECT_EQ(policy.wait_ms(10.0, false, false), 0) << i;
        policy.note_frame(false);
    }
    EXPECT_EQ(policy.wait_ms(10.1, false, false), RedrawPolicy::lively_interval_ms);
    EXPECT_EQ(policy.wait_ms(10.0 + RedrawPolicy::lively_seconds, false, false), -1);
    EXPECT_EQ(policy.wait_ms(99.0, false, true), RedrawPolicy::blink_interval_ms);
    EXPECT_EQ(policy.wait_ms(99.0, true, false), 0);
}

TEST(RedrawPolicy, AnimationKeepsFramesComingUntilItEnds) {
    RedrawPolicy policy;
    policy.note_frame(true);
    EXPECT_EQ(policy.wait_ms(50.0, false, false), RedrawPolicy::animation_interval_ms);
    policy.note_frame(false);
    EXPECT_EQ(policy.wait_ms(50.0, false, false), -1);
}

TEST(RedrawPolicy, IdleFromTheStartUntilSomethingHappens) {
    RedrawPolicy policy;
    EXPECT_EQ(policy.wait_ms(0.0, false, false), -1);
    policy.note_activity(5.0);
    EXPECT_EQ(policy.wait_ms(5.0, false, false), 0);
}

}  // namespace
}  // namespace tessarel
