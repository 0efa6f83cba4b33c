#pragma once

#include "model/clock.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel {

// One named file-type filter of a file dialog. An extension is given without
// its dot ("q"); "*" stands for every file.
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;
};

// What a native file dialog is asked to show. No title, starting folder or
// parent window: the platform's defaults.
struct FileDialog {
    std::vector<FileFilter> filters;
    std::string suggested_name;  // save dialog only; may be ".q" alone
};

// The filters both project dialogs use, in this order.
inline std::vector<FileFilter> project_file_filters() { return {{"Quillary Files", {"q"}}, {"All Files", {"*"}}}; }

// Everything the interface needs from the platform, handed in by the window
// runner (real services) or by a test (fakes). Each member is copied into the
// dialog threads, so each must be safe to copy and to call from any thread
// unless its comment says otherwise.
struct PlatformServices {
    // Modal error box with the platform's single OK button and no owner
    // window; returns when the user has closed it. Called on the interface
    // thread only; the whole interface waits meanwhile.
    std::function<void(std::string_view title, std::string_view text)> show_error_box;

    // Opens an address in the default web browser. The interface calls it only
    // for http:// and https:// addresses (see is_web_address in ui/web_links.h).
    std::function<void(std::string_view url)> open_url;

    // Blocking native dialogs, called on a dialog thread. Single existing file
    // for the open dialog; the save dialog confirms before replacing a file.
    // The chosen path, or nothing on cancel, a missing dialog program or any
    // other failure.
    std::function<std::optional<std::string>(const FileDialog&)> show_open_dialog;
    std::function<std::optional<std::string>(const FileDialog&)> show_save_dialog;

    // Asks the event loop for a frame soon. Thread-safe.
    std::function<void()> wake;

    // The local clock of the dates in the sections: the zone they are local
    // to and the current moment. Unset: the machine's zone and the system
    // clock. Tests set both to run date cases in other zones at a fixed time.
    std::optional<TimeZone> time_zone;
    std::function<LocalMoment(const TimeZone&)> now;
};

// What the runner and the shell exchange once per frame besides the toolkit's
// own input: the window's fullscreen state in, the requested state out.
struct Frame {
    bool fullscreen = false;                   // as reported for the window
    std::optional<bool> requested_fullscreen;  // set by the shell when it wants a change
    // Set by the shell while something moves (a panel opening or closing):
    // the runner should draw another frame soon even without input.
    bool animating = false;
};

}  // namespace tessarel
