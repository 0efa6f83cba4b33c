#pragma once

#include "app/channel.h"
#include "app/editor_app.h"
#include "model/project.h"
#include "ui/platform_services.h"

namespace tessarel {

// The open dialog: the two project filters.
FileDialog open_dialog_settings();

// The save dialog: the two project filters and the working name + ".q", with every "/" of the
// name replaced by "-".
FileDialog save_dialog_settings(const Project& project);

// On a dialog thread: runs the open dialog; unless cancelled, reads the chosen
// file whole (empty on failure), sends the contents and wakes the interface.
void run_open_dialog(LoadedSender loaded_tx, FileDialog dialog, PlatformServices services);

// On a dialog thread: runs the save dialog; unless cancelled, writes the bytes
// to the chosen file. A failed write goes back over failures, and the
// interface is woken to show it.
void run_save_dialog(Bytes bytes, FileDialog dialog, PlatformServices services, Sender<SaveFailure> failures);

// "Open…": starts a detached open thread and sets open_requested.
void start_open(EditorApp& app, const PlatformServices& services);

// "Save…": encodes the project as it is now and starts a detached save
// thread with those bytes.
void start_save(EditorApp& app, const PlatformServices& services);

// The bytes "Save…" writes for a project.
Bytes project_file_bytes(const Project& project);

}  // namespace tessarel
