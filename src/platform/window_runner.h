#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <imgui.h>

#include "ui/platform_services.h"

namespace tessarel {

// What the runner drives, once per frame between the toolkit's NewFrame and Render.
class RunnerApp {
public:
    virtual ~RunnerApp() = default;
    virtual void update(Frame& frame) = 0;
    virtual std::array<float, 4> clear_color() const = 0;
};

// Builds the application once the window, the toolkit context and the services exist.
using CreateApp = std::function<std::unique_ptr<RunnerApp>(ImGuiContext* context, PlatformServices services)>;

struct WindowOptions {
    std::string app_name;    // also the window title
    int inner_width = 1280;  // logical points
    int inner_height = 768;
    std::span<const unsigned char> icon_png;  // RGBA PNG
};

// Opens the window and runs the event loop until the window is closed. Nothing on a normal end;
// the description of what went wrong when the window could not be set up.
std::optional<std::string> run_native(const WindowOptions& options, const CreateApp& create_app);

}  // namespace tessarel
