#pragma once

#include "driver.h"

#include "app/editor_layout.h"
#include "app/shell_app.h"
#include "ui/zoom.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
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

// The whole shell on a headless context, one frame per run_frame.
class ShellTest : public ::testing::Test {
protected:
    explicit ShellTest(ImVec2 display_size = ImVec2(1280.0f, 768.0f)) : driver(display_size) { start(); }
    // With a font set of the test's own, built, which outlives the test.
    ShellTest(ImVec2 display_size, FontSet& fonts) : driver(display_size, fonts) { start(); }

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

    // Opens a menu of the bar ("File", "View", "About").
    void open_menu(std::string_view title) {
        ASSERT_TRUE(driver.click(title, menu_panel_name)) << title;
        driver.run_frame();
    }

    // Opens a submenu of an open menu by hovering its entry.
    void open_submenu(std::string_view title) {
        const ItemRecord* item = driver.find(title, "##Menu");
        ASSERT_NE(item, nullptr) << title;
        driver.hover(item->rect.GetCenter(), 0.5f);
    }

    bool menu_open() const { return driver.popup_open("##Menu"); }

    // Runs frames until the panels have finished moving.
    void settle() {
        for (int i = 0; i < 30; ++i) driver.run_frame();
    }

    std::shared_ptr<FakePlatform> platform_record = std::make_shared<FakePlatform>();
    FakePlatform& platform = *platform_record;
    Driver driver;
    Frame frame;
    std::unique_ptr<ShellApp> app;
};

}  // namespace tessarel::testing
