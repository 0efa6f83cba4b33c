/*
 * Passes a URL to SDL_OpenURL only when is_web_address accepts it.
 */
#include "platform/web_link.h"

#include <string>

#include <SDL.h>

#include "ui/web_links.h"

namespace tessarel {

void open_in_browser(std::string_view url) {
    if (!is_web_address(url)) return;
    const std::string url_z(url);
    SDL_OpenURL(url_z.c_str());
}

}  // namespace tessarel
