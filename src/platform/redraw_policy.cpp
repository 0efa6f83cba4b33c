#include "platform/redraw_policy.h"

namespace tessarel {

void RedrawPolicy::note_activity(double now) {
    last_activity_ = now;
    frames_since_activity_ = 0;
}

void RedrawPolicy::note_frame(bool animating) {
    if (frames_since_activity_ < settle_frames) ++frames_since_activity_;
    animating_ = animating;
}

int RedrawPolicy::wait_ms(double now, bool input_queued, bool text_input_active) const {
    if (input_queued || frames_since_activity_ < settle_frames) return 0;
    if (animating_) return animation_interval_ms;
    if (now - last_activity_ < lively_seconds) return lively_interval_ms;
    if (text_input_active) return blink_interval_ms;
    return -1;
}

}  // namespace tessarel
