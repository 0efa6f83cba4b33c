#pragma once

#include "shell_fixture.h"

#include "model/clock.h"
#include "model/project.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessarel::testing {

// The shell with its sections' clock set to a zone of the tz database and a
// fixed "now", the preview open, and a project of the sections under test.
class DatedSectionsTest : public ShellTest {
protected:
    // 15 June 2026, 14:30 local time, unless a test says otherwise.
    void use_zone(const char* name, std::int32_t y = 2026, std::uint32_t m = 6, std::uint32_t d = 15) {
        const std::optional<TimeZone> found = TimeZone::named(name);
        ASSERT_TRUE(found.has_value()) << name;
        zone = *found;
        const LocalMoments at = local_moments(zone, y, m, d, 14, 30, 0);
        ASSERT_EQ(at.count, LocalMoments::Count::One);
        now = at.first;
        app->services.time_zone = zone;
        const LocalMoment fixed = now;
        app->services.now = [fixed](const TimeZone&) { return fixed; };
    }

    // Only these sections, in this order, all of tier 1, at the level.
    void show_only(std::vector<VarietyKind> kinds, std::uint64_t level) {
        Project& project = editor().project;
        project.index_list.clear();
        for (VarietyKind kind : kinds) project.index_list.push_back(Segment{SegmentVariety::section(kind), 1});
        project.resolution = level;
        editor().show_preview = true;
        settle();
    }

    std::string preview_text() const { return driver.drawn_text(preview_left_name); }
    std::string editor_text() const { return driver.drawn_text(central_panel_name); }

    const ItemRecord* editor_item(std::string_view label) const { return driver.find(label, central_panel_name); }
    std::vector<const ItemRecord*> editor_items(std::string_view label) const {
        return driver.find_all(label, central_panel_name);
    }

    // The item submitted right before this one in the last frame (the
    // expand arrow before a row's tick box).
    const ItemRecord* item_before(const ItemRecord* item) const {
        const auto& items = driver.items();
        for (std::size_t i = 1; i < items.size(); ++i)
            if (&items[i] == item) return &items[i - 1];
        return nullptr;
    }

    // Opens or closes the entry whose row holds this tick box.
    void toggle_entry_of(const ItemRecord* tick) {
        const ItemRecord* arrow = item_before(tick);
        ASSERT_NE(arrow, nullptr);
        driver.click_at(ImVec2(arrow->rect.Min.x + 4.0f, arrow->rect.GetCenter().y));
    }

    // Presses on the field, moves by dx pixels (one frame), and keeps the
    // button down; release() ends the drag.
    void drag_by(const ItemRecord* field, float dx) {
        ASSERT_NE(field, nullptr);
        const ImVec2 at = field->rect.GetCenter();
        driver.move_mouse(at);
        driver.mouse_button(true);
        driver.move_mouse(ImVec2(at.x + dx, at.y));
    }
    void release() { driver.mouse_button(false); }

    TimeZone zone;
    LocalMoment now;
};

// A date with its moment somewhere else, to show when it is rebuilt.
inline Date stored_date(std::int32_t y, std::uint32_t m, std::uint32_t d) {
    Date date;
    date.year = y;
    date.month = m;
    date.day = d;
    return date;
}

}  // namespace tessarel::testing
