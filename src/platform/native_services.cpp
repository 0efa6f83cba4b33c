#include "platform/native_services.h"

#include <utility>

#include "platform/message_box.h"
#include "platform/web_link.h"

namespace tessarel {

PlatformServices make_native_services(std::shared_ptr<LoopLink> link, std::shared_ptr<NativeFileDialogs> dialogs,
                                      SDL_Window* window) {
    PlatformServices services;
    services.show_error_box = [link, window](std::string_view title, std::string_view text) {
        // A box shown from another thread would have no event loop behind it: hand it over.
        if (link->on_interface_thread()) {
            show_error_message_box(window, title, text);
        } else {
            link->post_notice(title, text);
        }
    };
    services.open_url = [](std::string_view url) { open_in_browser(url); };
    services.show_open_dialog = [dialogs](const FileDialog& dialog) {
        return dialogs->choose(DialogKind::Open, dialog);
    };
    services.show_save_dialog = [dialogs](const FileDialog& dialog) {
        return dialogs->choose(DialogKind::Save, dialog);
    };
    services.wake = [link] { link->wake(); };
    // Looked up once: finding the machine's zone reads the file system.
    services.time_zone = TimeZone::machine();
    return services;
}

}  // namespace tessarel
