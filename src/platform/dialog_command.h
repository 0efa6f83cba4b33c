#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/platform_services.h"

namespace tessarel {

enum class DialogKind { Open, Save };

// The helper programs that can show a native file dialog, in the order they are tried.
enum class DialogProgram { Zenity, Kdialog };

// The argument vector (program name first) that asks a helper program for one file. Every value
// travels as its own argument, so no text of a project can change what the command does.
// kdialog wants an absolute path for the suggested name, hence the working folder.
std::vector<std::string> dialog_arguments(DialogProgram program, DialogKind kind, const FileDialog& dialog,
                                          std::string_view working_folder);

// The chosen path in a helper's output: the first line, without its line break.
std::string chosen_path(std::string_view output);

}  // namespace tessarel
