/*
 * Turns a FileDialog into the argument vector of a zenity or kdialog file dialog, and takes the
 * chosen path from the helper's output.
 */
#include "platform/dialog_command.h"

namespace tessarel {

namespace {

// Example: "txt" becomes "*.txt"; "*" stays "*" so it still means any file.
std::string glob_of(const std::string& extension) { return extension == "*" ? std::string("*") : "*." + extension; }

std::string globs_of(const FileFilter& filter) {
    std::string globs;
    for (const std::string& extension : filter.extensions) {
        if (!globs.empty()) globs += ' ';
        globs += glob_of(extension);
    }
    // Example: extensions "tsr" and "*" give "*.tsr *"; a filter with no extensions gives "*".
    return globs.empty() ? std::string("*") : globs;
}

std::vector<std::string> zenity_arguments(DialogKind kind, const FileDialog& dialog) {
    std::vector<std::string> args = {"zenity", "--file-selection"};
    if (kind == DialogKind::Save) {
        args.push_back("--save");
        args.push_back("--confirm-overwrite");
        if (!dialog.suggested_name.empty()) args.push_back("--filename=" + dialog.suggested_name);
    }
    for (const FileFilter& filter : dialog.filters) {
        // Each filter is one argument of the form "Name | *.a *.b".
        args.push_back("--file-filter=" + filter.name + " | " + globs_of(filter));
    }
    return args;
}

std::vector<std::string> kdialog_arguments(DialogKind kind, const FileDialog& dialog, std::string_view working_folder) {
    std::string filters;
    for (const FileFilter& filter : dialog.filters) {
        if (!filters.empty()) filters += '\n';
        // kdialog takes all filters in one argument, one "Name (*.a *.b)" per line.
        filters += filter.name + " (" + globs_of(filter) + ")";
    }
    std::string start(working_folder.empty() ? std::string_view(".") : working_folder);
    if (kind == DialogKind::Save) {
        // start is never empty here, so back() is valid. Example: folder "/work" and name "p.tsr"
        // give "/work/p.tsr".
        if (start.back() != '/') start += '/';
        start += dialog.suggested_name;
        return {"kdialog", "--getsavefilename", start, filters};
    }
    return {"kdialog", "--getopenfilename", start, filters};
}

}  // namespace

std::vector<std::string> dialog_arguments(DialogProgram program, DialogKind kind, const FileDialog& dialog,
                                          std::string_view working_folder) {
    if (program == DialogProgram::Zenity) return zenity_arguments(kind, dialog);
    return kdialog_arguments(kind, dialog, working_folder);
}

std::string chosen_path(std::string_view output) {
    // Without a line break, end is npos and the whole output is the line. "a.tsr\r\n" gives
    // "a.tsr", and empty output gives an empty path.
    std::size_t end = output.find('\n');
    std::string_view line = output.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
}

}  // namespace tessarel
