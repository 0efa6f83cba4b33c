#include "platform/toolkit_clipboard.h"

#include <SDL_syswm.h>

#include <cstring>
#include <string>

#include "text_field/field_input.h"

namespace tessarel {

namespace {

const char* clipboard_text(void* data) {
    X11Clipboard& clipboard = *static_cast<X11Clipboard*>(data);
    // One byte past the limit is enough for the paste to be refused.
    read_x11_clipboard(clipboard, paste_limit + 1);
    // The toolkit takes the text up to a NUL; a paste drops NULs anyway, so the
    // rest of the text comes through.
    std::erase(clipboard.text, '\0');
    return clipboard.text.c_str();
}

}  // namespace

bool read_pastes_over_x11(X11Clipboard& clipboard, SDL_Window* window, ImGuiIO& io) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    if (!open_x11_clipboard(clipboard, DisplayString(info.info.x11.display))) return false;
    // After a copy SDL owns the clipboard and answers from its event loop.
    clipboard.while_waiting = [] { SDL_PumpEvents(); };
    io.GetClipboardTextFn = clipboard_text;
    io.ClipboardUserData = &clipboard;
    return true;
}

}  // namespace tessarel
