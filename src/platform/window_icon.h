#pragma once

#include <span>

struct SDL_Window;

namespace tessarel {

// The program's own 256 × 256 RGBA icon, as PNG bytes carried in the binary.
std::span<const unsigned char> window_icon_png();

// Decodes PNG bytes and makes them the window's icon. False when they cannot be decoded.
bool set_window_icon(SDL_Window* window, std::span<const unsigned char> png);

}  // namespace tessarel
