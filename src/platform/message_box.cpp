#include "platform/message_box.h"

#include <string>

#include <SDL.h>
#include <SDL_syswm.h>
// The X11 headers behind SDL_syswm.h define Status, a name of ours too.
#undef Status

#include "platform/child_process.h"

namespace tessarel {

namespace {

std::optional<unsigned long> x11_window_of(SDL_Window* window) {
    if (window == nullptr) return std::nullopt;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return static_cast<unsigned long>(info.info.x11.window);
}

}  // namespace

std::vector<std::string> message_box_arguments(DialogProgram program, std::string_view title, std::string_view text,
                                               std::optional<unsigned long> owner_x11_window) {
    if (program == DialogProgram::Zenity) {
        // No --width: zenity wraps the text at about 60 characters only when no width is given.
        std::vector<std::string> args = {"zenity", "--error", "--no-markup", "--title=" + std::string(title),
                                         "--text=" + std::string(text)};
        if (owner_x11_window) {
            args.push_back("--modal");
            args.push_back("--attach=" + std::to_string(*owner_x11_window));
        }
        return args;
    }
    std::vector<std::string> args = {"kdialog", "--title", std::string(title)};
    if (owner_x11_window) {
        args.push_back("--attach");
        args.push_back(std::to_string(*owner_x11_window));
    }
    args.push_back("--error");
    args.push_back(std::string(text));
    return args;
}

void show_error_message_box(SDL_Window* owner, std::string_view title, std::string_view text) {
    const std::optional<unsigned long> owner_id = x11_window_of(owner);
    ChildWatch children;
    for (DialogProgram program : {DialogProgram::Zenity, DialogProgram::Kdialog}) {
        const ChildResult result = run_and_capture(message_box_arguments(program, title, text, owner_id), children);
        // OK is 0; Escape or closing the box is 1. Anything else: the box was never shown.
        if (result.status == ChildResult::Status::Finished && (result.exit_code == 0 || result.exit_code == 1)) return;
    }
    const std::string title_z(title);
    const std::string text_z(text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_z.c_str(), text_z.c_str(), owner);
}

}  // namespace tessarel
