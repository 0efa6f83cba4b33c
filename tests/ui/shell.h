#pragma once

// The whole shell on a headless driver with fake platform services, for the
// interface tests (ShellTest in shell_fixture.h) and the frame benchmark.

#include "driver.h"

#include "app/editor_layout.h"
#include "app/shell_app.h"
#include "ui/platform_services.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::testing {

// Fake platform services that remember what the interface asked of them.
// Detached dialog threads may outlive a test, so the services keep the
// record alive.
struct FakePlatform : std::enable_shared_from_this<FakePlatform> {
    struct Box {
        std::string title;
        std::string text;
    };
    std::mutex mutex;
    std::vector<Box> boxes;
    std::vector<std::string> opened_urls;
    int wakes = 0;

    PlatformServices services() {
        PlatformServices s;
        auto self = shared_from_this();
        s.show_error_box = [self](std::string_view title, std::string_view text) {
            std::lock_guard lock(self->mutex);
            self->boxes.push_back({std::string(title), std::string(text)});
        };
        s.open_url = [self](std::string_view url) {
            std::lock_guard lock(self->mutex);
            self->opened_urls.emplace_back(url);
        };
        s.wake = [self] {
            std::lock_guard lock(self->mutex);
            ++self->wakes;
        };
        return s;
    }
};

// The shell, one frame per run_frame, after two frames to lay it out.
struct Shell {
    explicit Shell(ImVec2 display_size = ImVec2(1280.0f, 768.0f)) : driver(display_size) { start(); }
    // With a font set of its own, built, which outlives the shell.
    Shell(ImVec2 display_size, FontSet& fonts) : driver(display_size, fonts) { start(); }

    void start() {
        app = new_shell_app(platform.services());
        driver.draw = [this] {
            frame.requested_fullscreen.reset();
            frame.animating = false;
            shell_update(*app, frame);
        };
        driver.run_frames(2);
    }

    EditorApp& editor() { return app->editor; }

    bool menu_open() const { return driver.popup_open("##Menu"); }

    // Runs frames until the panels have finished moving.
    void settle() {
        for (int i = 0; i < 30; ++i) driver.run_frame();
    }

    // How high the content of a column (a child window, by its label) is
    // after two more frames; -1 when it is not drawn.
    float content_height(std::string_view column) {
        driver.run_frames(2);
        const ImGuiWindow* w = driver.child_window(column);
        return w ? w->ContentSize.y : -1.0f;
    }

    std::shared_ptr<FakePlatform> platform_record = std::make_shared<FakePlatform>();
    FakePlatform& platform = *platform_record;
    Driver driver;
    Frame frame;
    std::unique_ptr<ShellApp> app;
};

}  // namespace tessarel::testing
