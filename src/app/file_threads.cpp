#include "app/file_threads.h"

#include "app/readable_texts.h"
#include "app/safe_file_write.h"
#include "model/store.h"
#include "store/save.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>

namespace tessarel {

FileDialog open_dialog_settings() { return FileDialog{project_file_filters(), {}}; }

FileDialog save_dialog_settings(const Project& project) {
    // A "/" in the working name (any opened file may hold one) would steer the dialog into
    // another folder: the suggestion stays a plain file name.
    std::string name = project.working_name.title;
    std::replace(name.begin(), name.end(), '/', '-');
    return FileDialog{project_file_filters(), name + ".q"};
}

// An exception leaving a thread would end the program; a dialog or a file
// that fails in an unforeseen way must not.
void run_open_dialog(LoadedSender loaded_tx, FileDialog dialog, PlatformServices services) {
    try {
        if (!services.show_open_dialog) return;
        const std::optional<std::string> path = services.show_open_dialog(dialog);
        if (!path) return;
        // A closed channel means the editor is gone; the contents are dropped.
        loaded_tx.send(read_whole_file(*path));
        if (services.wake) services.wake();
    } catch (...) {
    }
}

void run_save_dialog(Bytes bytes, FileDialog dialog, PlatformServices services, Sender<SaveFailure> failures) {
    try {
        if (!services.show_save_dialog) return;
        const std::optional<std::string> path = services.show_save_dialog(dialog);
        if (!path) return;
        if (std::optional<std::string> reason = write_file_atomically(*path, bytes)) {
            failures.send(SaveFailure{*path, std::move(*reason)});
            if (services.wake) services.wake();
        }
    } catch (...) {
    }
}

Bytes project_file_bytes(const Project& project) {
    Store store = project_to_store(project);
    // The fields let no invalid UTF-8 in; should a text hold some all the same,
    // the file stays one that opens.
    make_texts_readable(store);
    return serialize_store(store);
}

void start_open(EditorApp& app, const PlatformServices& services) {
    try {
        std::thread(run_open_dialog, app.loaded_tx, open_dialog_settings(), services).detach();
    } catch (const std::system_error&) {
        // No thread, no dialog: nothing happens.
    }
    app.open_requested = true;
}

void start_save(EditorApp& app, const PlatformServices& services) {
    FileDialog dialog = save_dialog_settings(app.project);
    Bytes bytes = project_file_bytes(app.project);
    try {
        std::thread(run_save_dialog, std::move(bytes), std::move(dialog), services, app.save_failure_tx).detach();
    } catch (const std::system_error&) {
        // No thread, no dialog: nothing happens, and the user sees none.
    }
}

}  // namespace tessarel
