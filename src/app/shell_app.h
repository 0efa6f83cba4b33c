#pragma once

#include "app/editor_app.h"
#include "guide/guide_app.h"
#include "ui/platform_services.h"

#include <imgui.h>

#include <array>
#include <cstdint>
#include <memory>

namespace tessarel {

enum class ShellTab : std::uint8_t { Guide = 0, Editor = 1 };

// The application object the window runner drives.
struct ShellApp {
    EditorApp editor;
    ShellTab tab = ShellTab::Editor;
    GuideApp guide;
    PlatformServices services;
};

// Sets the zoom factor on the context (builds its font atlas at 1.2 and scales
// its style) and builds the shell around a fresh editor, on the editor tab,
// with the guide on its first page. Call once, before the first frame: the
// renderer makes its font texture from the atlas built here.
std::unique_ptr<ShellApp> create_app(ImGuiContext* ctx, PlatformServices services);

// The same without touching any toolkit context: the shell on the editor tab
// around a fresh editor, the guide on its first page.
std::unique_ptr<ShellApp> new_shell_app(PlatformServices services);

// One frame, between ImGui::NewFrame and ImGui::Render. Reads the window's
// fullscreen state from frame and writes a request there on F11.
void shell_update(ShellApp& app, Frame& frame);

// The clear colour of the window: the panel fill of the given style.
std::array<float, 4> shell_clear_color(const ImGuiStyle& style);

}  // namespace tessarel
