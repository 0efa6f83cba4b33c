#pragma once

#include "app/editor_app.h"
#include "model/clock.h"

#include <string>

namespace tessarel {

// "v" + hhmmss + " " + year-mm-dd, for example "v093015 2026-12-14".
std::string snapshot_name(const LocalDateTime& now);

// Appends a copy of the project named after the given local time.
void make_snapshot(EditorApp& app, const LocalDateTime& now);

// Same, with the local clock read once.
void make_snapshot(EditorApp& app);

// The body of the "Snapshots" submenu.
void show_snapshots_submenu(EditorApp& app);

// The rows, newest first, or the label of an empty list.
void show_snapshot_list(EditorApp& app);

// One row: restore, name, move up, delete request. Returns true when the
// row asks for its deletion.
bool show_snapshot_row(EditorApp& app, std::size_t index);

}  // namespace tessarel
