#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/child_process.h"
#include "platform/dialog_command.h"
#include "ui/platform_services.h"

namespace tessarel {

// Native file dialogs shown by a helper program: zenity (GTK), or kdialog where zenity is not
// installed. Safe to use from several dialog threads at once.
class NativeFileDialogs {
public:
    using Notice = std::function<void(std::string_view title, std::string_view text)>;

    // notice tells the user, once per run, that no helper program is installed.
    explicit NativeFileDialogs(Notice notice);

    // Blocks until the dialog closes. The chosen path, or nothing on cancel, a missing helper
    // program or a helper that failed.
    std::optional<std::string> choose(DialogKind kind, const FileDialog& dialog);

    // Closes every dialog still open (the window is going away).
    void close_all();

private:
    Notice notice_;
    std::atomic<bool> told_missing_{false};
    ChildWatch children_;
};

}  // namespace tessarel
