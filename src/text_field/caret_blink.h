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
// fields' CursorAnim: input sets it to caret_restart_phase, and each frame
// that draws the field adds its time step.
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

// A field that drew a blinking caret with this phase in the current frame of
// the current context says so, for caret_change_after_frame.
void note_caret(float phase);

// Before a frame whose time step is known: the toolkit's own fields
// (InputText and the typing of its number fields) stop blinking when ours do.
void steer_toolkit_caret(ImGuiContext& context, float time_step);

// After a frame: seconds from that frame's time until a caret it drew next
// appears or disappears, or nothing when no caret will.
std::optional<float> caret_change_after_frame(ImGuiContext& context);

}  // namespace tessarel
