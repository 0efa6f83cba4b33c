#pragma once

#include <optional>

namespace tessarel {

// When the event loop draws. It sleeps in the event queue while nothing happens; after input or
// a wake-up it draws a few frames at once (the toolkit settles hover and popups over several
// frames and spreads queued input over frames), then keeps drawing at a modest rate for a short
// while (hover delays, tooltips), at full rate while the interface animates, and, while a text
// field's caret blinks, once at each moment the caret appears or disappears.
class RedrawPolicy {
public:
    static constexpr int settle_frames = 3;
    static constexpr double lively_seconds = 1.0;
    static constexpr int lively_interval_ms = 30;
    static constexpr int animation_interval_ms = 16;
    // How long after a caret's change the loop wakes: the event queue counts whole milliseconds
    // and may end a wait up to one early.
    static constexpr int caret_margin_ms = 1;

    // Something happened at `now` (seconds): input, a window event or a wake-up.
    void note_activity(double now);
    // A frame has been drawn with its time taken at `frame_time` (seconds); `animating` when it
    // asked for the next one soon; `caret_change`: seconds from frame_time until a caret drawn in
    // it appears or disappears, nothing when no caret will.
    void note_frame(bool animating, double frame_time = 0.0, std::optional<float> caret_change = std::nullopt);

    // How long the loop may wait for events before it draws the next frame: 0 = draw now,
    // -1 = wait until an event arrives.
    int wait_ms(double now, bool input_queued) const;

private:
    double last_activity_ = -1e300;
    int frames_since_activity_ = settle_frames;
    bool animating_ = false;
    std::optional<double> caret_due_;
};

}  // namespace tessarel
