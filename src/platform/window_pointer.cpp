#include "platform/window_pointer.h"

#include "glyph_atlas/toolkit_internals.h"

#include <cfloat>

namespace tessarel {

void correct_pointer(ImGuiContext& context, int queued_before, const WindowPointer& pointer) {
    ImVector<ImGuiInputEvent>& queue = context.InputEventsQueue;
    for (int i = queue.Size - 1; i >= queued_before; --i) {
        if (queue[i].Type == ImGuiInputEventType_MousePos) queue.erase(queue.Data + i);
    }
    // A drag that leaves the window follows the pointer's motion events, which keep coming while
    // a button is held; otherwise, outside, the interface has no pointer.
    if (pointer.inside) {
        context.IO.AddMousePosEvent(pointer.x, pointer.y);
    } else if (!pointer.button_held) {
        context.IO.AddMousePosEvent(-FLT_MAX, -FLT_MAX);
    }
}

}  // namespace tessarel
