#pragma once

namespace tessarel {

// When the event loop draws. It sleeps in the event queue while nothing happens; after input or
// a wake-up it draws a few frames at once (the toolkit settles hover and popups over several
// frames and spreads queued input over frames), then keeps drawing at a modest rate for a short
// while (hover delays, tooltips), at full rate while the interface animates, and, while a text
// field has the keyboard, slowly enough to blink its cursor.
class RedrawPolicy {
public:
    static constexpr int settle_frames = 3;
    static constexpr double lively_seconds = 1.0;
    static constexpr int lively_interval_ms = 30;
    static constexpr int blink_interval_ms = 200;
    static constexpr int animation_interval_ms = 16;

    // Something happened at `now` (seconds): input, a window event or a wake-up.
    void note_activity(double now);
    // A frame has been drawn; `animating` when it asked for the next one soon.
    void note_frame(bool animating);

    // How long the loop may wait for events before it draws the next frame: 0 = draw now,
    // -1 = wait until an event arrives.
    int wait_ms(double now, bool input_queued, bool text_input_active) const;

private:
    double last_activity_ = -1e300;
    int frames_since_activity_ = settle_frames;
    bool animating_ = false;
};

}  // namespace tessarel
