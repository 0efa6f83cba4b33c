#pragma once

#include <memory>

#include "platform/loop_link.h"
#include "platform/native_file_dialogs.h"
#include "ui/platform_services.h"

struct SDL_Window;

namespace tessarel {

// The real services behind the interface: the desktop's message box over the window, the web
// browser, the helper-program file dialogs and the event loop's wake-up. The copies the dialog
// threads take keep the link and the dialogs alive; window must outlive the services' use on the
// interface thread.
PlatformServices make_native_services(std::shared_ptr<LoopLink> link, std::shared_ptr<NativeFileDialogs> dialogs,
                                      SDL_Window* window);

}  // namespace tessarel
