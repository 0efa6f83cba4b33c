#pragma once

#include "app/channel.h"
#include "model/project.h"
#include "sections/layout_memory.h"
#include "ui/platform_services.h"

#include <imgui.h>

#include <vector>

namespace tessarel {

// The state of the editor tab.
struct EditorApp {
    LoadedSender loaded_tx;  // never sends itself; each open thread gets a copy
    LoadedReceiver loaded_rx;
    std::vector<Project> snapshots;  // oldest first
    Project project;
    Bytes loaded_bytes;  // contents received and not yet read
    bool show_preview = false;
    bool show_controls = true;
    bool preview_right = false;
    bool edit_section_titles = false;
    bool about_open = false;
    bool open_requested = false;  // set by "Open…", never cleared
    LayoutMemory layouts;         // how the editor and the preview were laid out, for the next frame
    // Failed saves come back here so that no save is lost silently.
    Sender<SaveFailure> save_failure_tx;
    Receiver<SaveFailure> save_failure_rx;
};

// A fresh channel, no snapshots, the default project, the flags at their
// start values.
EditorApp new_editor_app();

// One frame of the editor tab, drawn into the screen rectangle
// [area_min, area_max) below the shell's top bar (pixels).
// frame.animating is set when the editor wants another frame soon.
void editor_update(EditorApp& app, const PlatformServices& services, Frame& frame, ImVec2 area_min, ImVec2 area_max);

}  // namespace tessarel
