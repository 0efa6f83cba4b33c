/*
 * Shows a file dialog by running zenity, or kdialog when zenity is not found. Each child is
 * registered in children_, so close_all can end it from another thread. When neither program
 * exists, it tells the user through notice_, once per run.
 */
#include "platform/native_file_dialogs.h"

#include <array>
#include <utility>

#include <unistd.h>

namespace tessarel {

namespace {

std::string working_folder() {
    std::array<char, 4096> buffer{};
    // If the folder cannot be read, for example when its path is longer than 4096 bytes, dialogs
    // start from the root.
    if (getcwd(buffer.data(), buffer.size()) == nullptr) return "/";
    return buffer.data();
}

}  // namespace

NativeFileDialogs::NativeFileDialogs(Notice notice) : notice_(std::move(notice)) {}

std::optional<std::string> NativeFileDialogs::choose(DialogKind kind, const FileDialog& dialog) {
    const std::string folder = working_folder();
    for (DialogProgram program : {DialogProgram::Zenity, DialogProgram::Kdialog}) {
        ChildResult result = run_and_capture(dialog_arguments(program, kind, dialog, folder), children_);
        if (result.status == ChildResult::Status::NotFound) continue;
        // Cancel is exit code 1 with no output; any other failure also means "nothing chosen".
        if (result.status != ChildResult::Status::Finished || result.exit_code != 0) return std::nullopt;
        std::string path = chosen_path(result.output);
        if (path.empty()) return std::nullopt;
        return path;
    }
    // exchange makes only the first caller, across threads, send the notice; the flag is set even
    // without a callback.
    if (!told_missing_.exchange(true) && notice_) {
        notice_("No File Dialog",
                "Tessarel shows its file dialogs with the program zenity, which is not installed.\n"
                "Install the package \"zenity\" to open and save projects.");
    }
    return std::nullopt;
}

void NativeFileDialogs::close_all() { children_.terminate_all(); }

}  // namespace tessarel
