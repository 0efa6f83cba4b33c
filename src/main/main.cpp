/*
 * Starts the program by opening a 1280 by 768 native window with the program's name and icon.
 * run_native receives a factory lambda that builds the shell app from the ImGui context and
 * platform services. That app is wrapped in ShellRunnerApp, which forwards update and the clear
 * colour to the shell functions. An error from run_native is printed to standard error and gives
 * exit status 1.
 */
#include <cstdio>
#include <memory>
#include <utility>

#include "app/shell_app.h"
#include "platform/window_icon.h"
#include "platform/window_runner.h"
#include "ui/program_info.h"

namespace tessarel {
namespace {

class ShellRunnerApp final : public RunnerApp {
public:
    explicit ShellRunnerApp(std::unique_ptr<ShellApp> shell) : shell_(std::move(shell)) {}

    void update(Frame& frame) override { shell_update(*shell_, frame); }
    std::array<float, 4> clear_color() const override { return shell_clear_color(ImGui::GetStyle()); }

private:
    std::unique_ptr<ShellApp> shell_;
};

int run() {
    WindowOptions options;
    options.app_name = program_name;
    options.inner_width = 1280;
    options.inner_height = 768;
    options.icon_png = window_icon_png();
    std::optional<std::string> error =
        run_native(options, [](ImGuiContext* context, PlatformServices services) -> std::unique_ptr<RunnerApp> {
            return std::make_unique<ShellRunnerApp>(create_app(context, std::move(services)));
        });
    if (error) {
        std::fprintf(stderr, "Error: %s\n", error->c_str());
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace tessarel

int main() { return tessarel::run(); }
