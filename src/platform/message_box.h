#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_command.h"

struct SDL_Window;

namespace tessarel {

// The argument vector (program name first) of a helper program's error box with one OK button:
// the title and the text exactly as given (no markup), the text wrapped, the box kept above the
// owner window when its X11 id is known.
std::vector<std::string> message_box_arguments(DialogProgram program, std::string_view title, std::string_view text,
                                               std::optional<unsigned long> owner_x11_window);

// The desktop's modal error box, shown by zenity (GTK) or, where zenity is not installed, kdialog;
// SDL's own box when neither is. Returns when the user has closed it: the interface waits
// meanwhile. owner may be null (no window yet).
void show_error_message_box(SDL_Window* owner, std::string_view title, std::string_view text);

}  // namespace tessarel
