#include "text_field/caret_blink.h"

#include "glyph_atlas/toolkit_internals.h"
#include "text_field/field_store.h"

#include <cmath>

namespace tessarel {

namespace {

// The toolkit's field that holds the keyboard and was drawn in the last frame, or null.
const ImGuiInputTextState* toolkit_field(const ImGuiContext& g) {
    const bool drawn = g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId && g.ActiveIdIsAlive == g.ActiveId;
    return drawn ? &g.InputTextState : nullptr;
}

bool is_modifier(ImGuiKey key) {
    return (key & ImGuiMod_Mask_) != 0 || (key >= ImGuiKey_LeftCtrl && key <= ImGuiKey_RightSuper);
}

// Whether input queued for the frame restarts a caret's blink; the pointer's
// place, the wheel and a modifier pressed or let go alone do not.
bool restarts_caret(const ImGuiContext& g) {
    for (const ImGuiInputEvent& event : g.InputEventsQueue) {
        if ((event.Type == ImGuiInputEventType_Key && !is_modifier(event.Key.Key)) ||
            event.Type == ImGuiInputEventType_Text || event.Type == ImGuiInputEventType_MouseButton) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool caret_shown(float phase) {
    return phase <= 0.0f || phase >= caret_stop_phase || std::fmod(phase, caret_period) <= caret_shown_part;
}

std::optional<float> caret_change_in(float phase) {
    if (phase >= caret_stop_phase) return std::nullopt;
    const bool shown = caret_shown(phase);
    float next = 0.0f;
    if (phase < 0.0f) {
        next = caret_shown_part - phase;
    } else {
        const float into = std::fmod(phase, caret_period);
        next = shown ? caret_shown_part - into : caret_period - into;
    }
    // The blink stops within a shown part: from there on nothing changes.
    if (phase + next >= caret_stop_phase) {
        if (shown) return std::nullopt;
        next = caret_stop_phase - phase;
    }
    return next;
}

void steer_frame_time(ImGuiContext& context, bool woken) {
    ImGuiIO& io = context.IO;
    if (woken && io.DeltaTime > still_wait_step && restarts_caret(context)) {
        context.Time += static_cast<double>(io.DeltaTime) - static_cast<double>(input_frame_step);
        io.DeltaTime = input_frame_step;
    }
    const float time_step = io.DeltaTime;
    // The toolkit blinks while this is on; the phase of its field grows by the time step as the
    // field is drawn.
    const bool theirs = context.ActiveId != 0 && context.InputTextState.ID == context.ActiveId;
    const float phase = context.InputTextState.CursorAnim + time_step;
    context.IO.ConfigInputTextCursorBlink = !theirs || phase < caret_stop_phase;
}

std::optional<float> caret_change_after_frame(ImGuiContext& context) {
    std::optional<float> change;
    // Our fields' caret, drawn in this frame.
    const FieldStore& ours = field_store(context);
    if (ours.caret_frame == context.FrameCount) change = caret_change_in(ours.blink);
    // Their blink is switched off only from the stop on, where the phase says the same.
    if (const ImGuiInputTextState* field = toolkit_field(context)) {
        const std::optional<float> theirs = caret_change_in(field->CursorAnim);
        if (theirs && (!change || *theirs < *change)) change = theirs;
    }
    return change;
}

}  // namespace tessarel
