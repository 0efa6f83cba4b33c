#pragma once

#include "shell.h"

#include "ui/zoom.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tessarel::testing {

// The whole shell as a test fixture.
class ShellTest : public ::testing::Test, public Shell {
protected:
    explicit ShellTest(ImVec2 display_size = ImVec2(1280.0f, 768.0f)) : Shell(display_size) {}
    // With a font set of the test's own, built, which outlives the test.
    ShellTest(ImVec2 display_size, FontSet& fonts) : Shell(display_size, fonts) {}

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

    // Restores the snapshot of the top row (the newest) through File, Snapshots and its "↺".
    void restore_top_snapshot() {
        open_menu("File");
        open_submenu("Snapshots");
        const ItemRecord* restore = driver.find("↺", "##Menu");
        ASSERT_NE(restore, nullptr);
        driver.click_at(restore->rect.GetCenter());
        driver.run_frames(3);
    }
};

}  // namespace tessarel::testing
