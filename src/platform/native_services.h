#pragma once

#include <memory>

#include "platform/loop_link.h"
#include "platform/native_file_dialogs.h"
#include "ui/platform_services.h"

namespace tessarel {

// The real services behind the interface: SDL's message box, the web browser, the helper-program
// file dialogs and the event loop's wake-up. The copies the dialog threads take keep the link and
// the dialogs alive.
PlatformServices make_native_services(std::shared_ptr<LoopLink> link, std::shared_ptr<NativeFileDialogs> dialogs);

}  // namespace tessarel
