#pragma once

#include "platform/x11_clipboard.h"

#include <SDL.h>
#include <imgui.h>

// Where the toolkit's pastes come from: on X11 the program's own reader,
// which takes texts handed over in increments; elsewhere (Wayland) SDL's.
// Copying out stays SDL's everywhere.
namespace tessarel {

// Call after the toolkit's SDL backend is attached. True when the toolkit now
// reads through clipboard, which must outlive the toolkit's context.
bool read_pastes_over_x11(X11Clipboard& clipboard, SDL_Window* window, ImGuiIO& io);

}  // namespace tessarel
