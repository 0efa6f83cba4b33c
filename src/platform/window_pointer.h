#pragma once

struct ImGuiContext;

namespace tessarel {

// The pointer as the window itself knows it, from its own events: window coordinates, the units
// of the toolkit's display size (the drawable's scale is the toolkit's to apply).
struct WindowPointer {
    bool inside = false;       // the window has the pointer (or holds it captured for a drag)
    bool button_held = false;  // any button
    float x = 0.0f;
    float y = 0.0f;
};

// Replaces the pointer places queued for the frame from `queued_before` on (the SDL backend's
// guesses at its frame start) with the window's own pointer. Nothing is queued when the toolkit
// already has that place.
void correct_pointer(ImGuiContext& context, int queued_before, const WindowPointer& pointer);

}  // namespace tessarel
