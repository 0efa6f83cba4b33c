#pragma once

#include <optional>

struct ImGuiContext;

// The caret of every text field blinks by one rule, the desktop's: after each
// input it stays shown for a moment, then shows for 0.8 s of every 1.2 s, and
// 10 s after the last input it stops blinking and stays shown. The window
// runner draws a frame only when a caret appears or disappears, and none at
// all once every caret has stopped.
//
// A blink's phase is in seconds, counted as the toolkit counts its own
// fields' CursorAnim: it grows with the time that passes while the field is
// drawn, and input sets it to caret_restart_phase.
namespace tessarel {

inline constexpr float caret_restart_phase = -0.3f;  // held shown this long before the blink begins
inline constexpr float caret_period = 1.2f;
inline constexpr float caret_shown_part = 0.8f;   // of each period, from its start
inline constexpr float caret_stop_after = 10.0f;  // seconds after the input

// The phase from which the caret stays shown.
inline constexpr float caret_stop_phase = caret_restart_phase + caret_stop_after;

bool caret_shown(float phase);

// Seconds from phase until caret_shown changes; nothing when it will not
// change any more.
std::optional<float> caret_change_in(float phase);

// The time step the runner gives a frame that carries input after a still wait.
inline constexpr float input_frame_step = 1.0f / 60.0f;

// A frame whose time step is longer than this ends a still wait: while
// anything moves the runner draws far more often.
inline constexpr float still_wait_step = 0.1f;

// Before a frame, once its time step (io.DeltaTime) is set; woken: the
// runner's wait for an event was ended by one. A frame that ends a still wait
// with a key (a modifier alone is none), a character or a mouse button gets
// input_frame_step, the rest of the wait going to the toolkit's clock, which
// stays real: the toolkit's own fields (InputText and the typing of its number
// fields) restart their blink on input and then add the frame's step, so a
// whole wait would leave the caret of a keystroke hidden or stopped, and a
// short step after input that restarts nothing would leave their blink behind
// the clock by the wait. Every other frame keeps its step:
// the pointer's place comes every frame while the window holds the keyboard,
// and key repeat, hover delays and slides run on the steps. Then those fields
// are told to stop blinking when ours do.
void steer_frame_time(ImGuiContext& context, bool woken);

// After a frame: seconds from that frame's time until a caret it drew next
// appears or disappears, or nothing when no caret will.
std::optional<float> caret_change_after_frame(ImGuiContext& context);

}  // namespace tessarel
