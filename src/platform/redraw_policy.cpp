/*
 * Chooses how long the event loop may wait for the next frame. It returns 0 while input is queued
 * or until settle_frames frames follow activity. Otherwise it uses the animation or lively
 * interval, cut to the caret's next change, or -1 when none applies.
 */
#include "platform/redraw_policy.h"

#include <algorithm>
#include <cmath>

namespace tessarel {

void RedrawPolicy::note_activity(double now) {
    last_activity_ = now;
    frames_since_activity_ = 0;
}

void RedrawPolicy::note_frame(bool animating, double frame_time, std::optional<float> caret_change) {
    // The count stops at settle_frames, so it cannot overflow.
    if (frames_since_activity_ < settle_frames) ++frames_since_activity_;
    animating_ = animating;
    caret_due_.reset();
    if (caret_change) caret_due_ = frame_time + static_cast<double>(*caret_change);
}

int RedrawPolicy::wait_ms(double now, bool input_queued) const {
    if (input_queued || frames_since_activity_ < settle_frames) return 0;
    int wait = -1;
    if (animating_)
        wait = animation_interval_ms;
    else if (now - last_activity_ < lively_seconds)
        wait = lively_interval_ms;
    if (caret_due_) {
        const double left_ms = (*caret_due_ - now) * 1000.0;
        if (left_ms <= 0.0) return 0;
        // To a hundredth of a millisecond: the caret's phase is a float sum of time steps.
        const int caret = static_cast<int>(std::ceil(left_ms - 0.01)) + caret_margin_ms;
        wait = wait < 0 ? caret : std::min(wait, caret);
    }
    return wait;
}

}  // namespace tessarel
