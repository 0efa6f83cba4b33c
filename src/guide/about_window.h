#pragma once

#include <imgui.h>

#include "ui/platform_services.h"

namespace tessarel {

// The about window, drawn while about_open is set; its close button clears the flag. It is
// pinned to the centre of the screen rectangle [free_min, free_max) that the editor's panels
// leave free (pixels). Call once per editor frame, after the central panel. services.open_url
// serves the link.
void show_about_window(bool& about_open, const PlatformServices& services, ImVec2 free_min, ImVec2 free_max);

// Same, centred on the main viewport's work area.
void show_about_window(bool& about_open, const PlatformServices& services);

// The window's centred lines: versions, tagline and the maker's link.
void about_window_content(const PlatformServices& services);

}  // namespace tessarel
