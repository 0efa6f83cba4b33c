#include "platform/message_box.h"

#include <string>

#include <SDL.h>

namespace tessarel {

void show_error_message_box(std::string_view title, std::string_view text) {
    const std::string title_z(title);
    const std::string text_z(text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_z.c_str(), text_z.c_str(), nullptr);
}

}  // namespace tessarel
