#pragma once

#include "app/editor_app.h"
#include "ui/platform_services.h"

namespace tessarel {

// The content of the editor's top panel: the menu bar of its window.
void show_menu_bar_panel(EditorApp& app, const PlatformServices& services);

// The three menus, then the bar controls.
void show_menu_bar(EditorApp& app, const PlatformServices& services);

void show_file_menu(EditorApp& app, const PlatformServices& services);
void show_view_menu(EditorApp& app);
void show_preview_side_choice(bool& preview_right);
void show_about_menu(bool& about_open);
void show_version_submenu(bool& about_open);

// "👁 Preview", "Details:", the level slider and "+", against the right edge.
void show_bar_controls(EditorApp& app);

}  // namespace tessarel
