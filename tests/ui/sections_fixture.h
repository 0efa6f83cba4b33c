#pragma once

#include "shell_fixture.h"

#include "model/defaults.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::testing {

// The editor texts of the sections, as the user reads them.
namespace texts {

inline constexpr std::string_view add_note_a =
    "You may add new pieces of text, which then can be optionally included in the document";
inline constexpr std::string_view add_note_b =
    "You may add new versions of text, which then can be optionally included in the document";
inline constexpr std::string_view add_note_c =
    "You may add new pieces of text, which then can be optionally included in the document.\n\nAny note can be "
    "included in your document by ticking the box next to it. If you want to hide some notes, just untick the ☑ "
    "(checkbox) next to each one.";
inline constexpr std::string_view add_note_d =
    "You may add new versions of text, which then can be optionally included in the document.\n\nAny note can be "
    "included in your document by ticking the box next to it. If you want to hide some notes, just untick the ☑ "
    "(checkbox) next to each one.";
inline constexpr std::string_view add_note_e =
    "You may add new pieces of information, which then can be optionally included in the document";

}  // namespace texts

// The whole shell on a display tall enough that a level-4 editor with a few
// notes fits without scrolling: every control can be found, hovered and
// clicked.
class SectionsTest : public ShellTest {
protected:
    SectionsTest() : ShellTest(ImVec2(1280.0f, 9000.0f)) {}

public:  // the helpers, for tables of cases too
    Project& project() { return editor().project; }

    void set_level(std::uint64_t level) {
        project().resolution = level;
        driver.run_frames(2);
    }

    void show_preview() {
        editor().show_preview = true;
        settle();
    }

    // Every section's tick, the key references' too.
    void tick_all_sections() {
        Project& p = project();
        p.working_name.visible = p.idea.visible = p.idea.key_references.visible = p.scope.visible = true;
        p.scripting.visible = p.prelim_results.visible = p.methodology.visible = p.outcomes.visible = true;
        p.literature.visible = p.resources.visible = p.budget.visible = true;
    }

    std::string editor_text() const { return driver.drawn_text(central_panel_name); }
    std::string preview_text() const { return driver.drawn_text(preview_left_name); }

    std::vector<const ItemRecord*> editor_items(std::string_view label) const {
        return driver.find_all(label, central_panel_name);
    }

    // The k-th item (in drawing order) of the editor with that label.
    const ItemRecord* editor_item(std::string_view label, std::size_t k = 0) const {
        const auto all = editor_items(label);
        return k < all.size() ? all[k] : nullptr;
    }

    // Clicks the k-th item of the editor with that label and lets one more
    // frame run; false when there is no such item.
    bool click_editor(std::string_view label, std::size_t k = 0) {
        const ItemRecord* item = editor_item(label, k);
        if (!item) return false;
        driver.click_at(item->rect.GetCenter());
        driver.run_frame();
        return true;
    }

    // The hover text shown while the mouse rests on the item (empty when none).
    std::string tooltip_of(const ItemRecord* item) {
        if (!item) return "<no item>";
        const ImVec2 at = item->rect.GetCenter();
        driver.move_mouse(ImVec2(at.x + 3000.0f, at.y));  // leave the last hover text behind
        driver.run_frame();
        driver.hover(at, 0.6f);
        std::string text = driver.drawn_text("##Tooltip");
        if (!text.empty() && text.back() == '\n') text.pop_back();  // the log ends with a line break
        return text;
    }

    // Takes the funding, team and timeline sections out of the index list, so
    // that positions in drawing order are those of the other sections' items.
    void without_dated_sections() {
        auto& list = project().index_list;
        std::erase_if(list, [](const Segment& s) {
            const VarietyKind k = s.variety.kind;
            return k == VarietyKind::Funding || k == VarietyKind::Team || k == VarietyKind::Timeline;
        });
    }

    // The editor's item with that label whose row holds the point's height,
    // nearest to the left of x (or right of it when right is set).
    const ItemRecord* beside(std::string_view label, const ImRect& of, bool right = false) const {
        const ItemRecord* best = nullptr;
        for (const ItemRecord* item : editor_items(label)) {
            const float y = item->rect.GetCenter().y;
            if (y < of.Min.y || y > of.Max.y) continue;
            if (right ? item->rect.Min.x < of.Max.x : item->rect.Max.x > of.Min.x) continue;
            const float distance = right ? item->rect.Min.x - of.Max.x : of.Min.x - item->rect.Max.x;
            const float best_distance = !best   ? 0.0f
                                        : right ? best->rect.Min.x - of.Max.x
                                                : of.Min.x - best->rect.Max.x;
            if (!best || distance < best_distance) best = item;
        }
        return best;
    }

    // The tick box of the header row whose title is shown as title.
    const ItemRecord* header_tick(std::string_view title, std::size_t k = 0) const {
        const ItemRecord* shown = editor_item(title, k);
        return shown ? beside("##tick", shown->rect) : nullptr;
    }

    // Clicks the expand arrow of the header row whose title is shown as title.
    bool click_arrow(std::string_view title, std::size_t k = 0) { return click_arrow_before(header_tick(title, k)); }

    // Clicks the expand arrow of the row of that tick box: the arrow is the
    // item submitted right before it.
    bool click_arrow_before(const ItemRecord* tick) {
        if (!tick) return false;
        const auto& items = driver.items();
        for (std::size_t i = 1; i < items.size(); ++i) {
            if (&items[i] != tick) continue;
            const ImRect arrow = items[i - 1].rect;
            driver.click_at(ImVec2(arrow.Min.x + ImGui::GetFontSize() * 0.5f, tick->rect.GetCenter().y));
            driver.run_frames(2);  // the body changes from the next frame on
            return true;
        }
        return false;
    }
};

// The lines of a drawn text, without the indentation of nested blocks.
inline std::vector<std::string> text_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Whether the pieces occur in text in this order, each after the previous one.
inline ::testing::AssertionResult in_order(std::string_view text, const std::vector<std::string_view>& pieces) {
    std::size_t at = 0;
    for (std::string_view piece : pieces) {
        const std::size_t found = text.find(piece, at);
        if (found == std::string_view::npos)
            return ::testing::AssertionFailure() << "\"" << piece << "\" missing after offset " << at << " in:\n"
                                                 << text;
        at = found + piece.size();
    }
    return ::testing::AssertionSuccess();
}

inline std::size_t count_of(std::string_view text, std::string_view piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

}  // namespace tessarel::testing
