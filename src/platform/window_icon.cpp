/*
 * Decodes PNG bytes with stb_image into RGBA pixels and makes them the window's icon through a
 * temporary SDL surface.
 */
#include "platform/window_icon.h"

#include <memory>

#include <SDL.h>
#include <stb_image.h>

namespace tessarel {

bool set_window_icon(SDL_Window* window, std::span<const unsigned char> png) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels always yields RGBA, which matches the 32-bit surface with a pitch of
    // width * 4.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace tessarel
