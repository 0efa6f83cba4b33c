// What the editor and the preview remember of their layouts: one row cache
// serves the note fields and the preview's labels, and one rule forgets rows
// and blocks no longer drawn.

#include "driver.h"

#include "model/run_id.h"
#include "sections/layout_memory.h"
#include "text_field/field_store.h"
#include "text_field/row_cache.h"
#include "text_field/wrapped_field.h"
#include "text_field/wrapped_label.h"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

// What the cache keeps for the note of that identity.
RowKey key_of(const RunId& note) { return RowKey{note.value(), false}; }

// The layouts of the note's text the cache used in the last frame.
std::vector<const RowLayout*> used_last(const RowCache& cache, const RunId& note, int frame) {
    std::vector<const RowLayout*> used;
    const auto found = cache.texts.find(key_of(note));
    if (found == cache.texts.end()) return used;
    for (const RowLayout& layout : found->second.layouts)
        if (!layout.rows.empty() && layout.used == frame) used.push_back(&layout);
    return used;
}

std::string paragraph() {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "the consortium agrees on the plan ";
    return text;
}

// A note's field and its preview label, side by side, each drawn for the
// note as the editor and the preview draw it: the label wraps at the width of
// its column, the field at field_inner (the label's width when negative).
struct FieldAndLabel {
    explicit FieldAndLabel(float field_inner) {
        driver.draw = [this, field_inner] {
            ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
            ImGui::SetNextWindowSize(ImVec2(1000.0f, 800.0f));
            ImGui::Begin("both", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
            const float padding = ImGui::GetStyle().FramePadding.x;
            const float inner = field_inner < 0.0f ? label_width : field_inner;
            {
                const TextOwner owner(note.value());
                wrapped_field("##note", text, "", inner + 2.0f * padding, 4.0f, 0.0f, &cache);
            }
            ImGui::BeginChild("preview", ImVec2(400.0f, 700.0f), ImGuiChildFlags_None, ImGuiWindowFlags_NoScrollbar);
            label_width = ImGui::CalcWrapWidthForPos(ImGui::GetCursorScreenPos(), 0.0f);
            {
                const TextOwner owner(note.value());
                wrapped_label(text, cache);
            }
            ImGui::EndChild();
            ImGui::End();
        };
        driver.run_frames(3);
    }
    int frame() const { return driver.context()->FrameCount; }

    Driver driver{ImVec2(1000.0f, 800.0f)};
    RunId note;
    std::string text = paragraph();
    RowCache cache;
    float label_width = 0.0f;
};

TEST(RowCache, AFieldAndALabelOfOneTextAtOneWidthShareOneLayout) {
    FieldAndLabel both(-1.0f);
    ASSERT_GT(both.label_width, 100.0f);
    EXPECT_EQ(both.cache.texts.size(), 1u);
    const std::vector<const RowLayout*> used = used_last(both.cache, both.note, both.frame());
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]->wrap_width, both.label_width);
    EXPECT_GT(used[0]->rows.size(), 3u);
    // Neither lays it out again in the frames after.
    const TextRow* rows = used[0]->rows.data();
    both.driver.run_frames(3);
    ASSERT_EQ(used_last(both.cache, both.note, both.frame()).size(), 1u);
    EXPECT_EQ(used_last(both.cache, both.note, both.frame())[0]->rows.data(), rows);
}

// A note shows at two widths, in the editor and the preview: each keeps its
// own layout instead of laying the other's out again every frame.
TEST(RowCache, ATextAtTwoWidthsKeepsBothLayouts) {
    FieldAndLabel both(150.0f);
    const std::vector<const RowLayout*> used = used_last(both.cache, both.note, both.frame());
    ASSERT_EQ(used.size(), 2u);
    EXPECT_NE(used[0]->wrap_width, used[1]->wrap_width);
    EXPECT_NE(used[0]->rows.size(), used[1]->rows.size());
    const TextRow* first = used[0]->rows.data();
    const TextRow* second = used[1]->rows.data();
    both.driver.run_frames(3);
    const std::vector<const RowLayout*> later = used_last(both.cache, both.note, both.frame());
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0]->rows.data(), first);
    EXPECT_EQ(later[1]->rows.data(), second);
}

// The places where a text's rows may end are found once for both widths and
// let go once both are laid out; a changed text has places of its own.
std::vector<std::size_t> row_ends(const std::vector<TextRow>& rows) {
    std::vector<std::size_t> ends;
    for (const TextRow& row : rows) ends.push_back(row.end);
    return ends;
}

std::vector<std::size_t> fresh_row_ends(const std::string& text, const RowLayout& layout) {
    TextSegmenter segmenter;
    return row_ends(break_rows(segmenter, text, *layout.font, layout.size, layout.wrap_width));
}

std::string another_paragraph() {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "state-of-the-art methods; long-term ";
    return text;
}

TEST(RowCache, BothWidthsOfAChangedTextHaveItsOwnRows) {
    FieldAndLabel both(150.0f);
    const auto places = [&] { return both.cache.texts.at(key_of(both.note)).places.at.size(); };
    EXPECT_EQ(places(), 0u);
    for (const int step : {0, 1}) {
        if (step == 1) {
            both.text = another_paragraph();
            both.driver.run_frames(2);
        }
        const std::vector<const RowLayout*> used = used_last(both.cache, both.note, both.frame());
        ASSERT_EQ(used.size(), 2u) << step;
        for (const RowLayout* layout : used)
            EXPECT_EQ(row_ends(layout->rows), fresh_row_ends(both.text, *layout)) << step;
        EXPECT_EQ(places(), 0u) << step;
    }
}

// At one width the places stay for the other, until the text changes.
TEST(RowCache, AChangedTextAtOneWidthHasItsOwnRows) {
    Driver driver;
    RowCache cache;
    const RunId note;
    std::string text = paragraph();
    const RowLayout* layout = nullptr;
    driver.draw = [&] {
        ImGui::Begin("rows", nullptr, ImGuiWindowFlags_NoSavedSettings);
        const TextOwner owner(note.value());
        layout = &cached_rows(cache, text, *ImGui::GetFont(), ImGui::GetFontSize(), 200.0f);
        ImGui::End();
    };
    driver.run_frame();
    EXPECT_GT(cache.texts.at(key_of(note)).places.at.size(), 0u);
    text = another_paragraph();
    driver.run_frame();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(row_ends(layout->rows), fresh_row_ends(text, *layout));
}

// While the field edits the text, the label lays each new text out from the
// places the edit found for it, finding none of its own.
TEST(RowCache, ALabelOfTheTextBeingEditedTakesTheEditsPlaces) {
    FieldAndLabel both(150.0f);
    const ItemRecord* field = both.driver.find("##note");
    ASSERT_NE(field, nullptr);
    both.driver.click_at(ImVec2(field->rect.Min.x + 30.0f, field->rect.Min.y + 8.0f));
    for (const char typed : {'x', ' ', '-', 'y'}) {
        both.driver.io().AddInputCharacter(static_cast<unsigned>(typed));
        both.driver.run_frames(2);
        const RememberedText& kept = both.cache.texts.at(key_of(both.note));
        EXPECT_FALSE(kept.places.found) << typed;
        const std::vector<const RowLayout*> used = used_last(both.cache, both.note, both.frame());
        ASSERT_EQ(used.size(), 1u) << typed;
        EXPECT_EQ(row_ends(used[0]->rows), fresh_row_ends(both.text, *used[0])) << typed;
    }
    EXPECT_NE(both.text, paragraph());
}

// Every layout_prune_frames frames, rows and lists of blocks not used in the last
// layout_kept_frames frames are dropped; the others are kept, rows and
// blocks alike.
TEST(LayoutMemory, WhatWasNotUsedInTheLastFramesIsDroppedAtThePruning) {
    Driver driver(ImVec2(800.0f, 600.0f));
    LayoutMemory memory;
    const std::string kept = "drawn in every frame";
    const std::string recent = "drawn until the last frame that is kept";
    const std::string stale = "drawn until the frame before that";
    const RunId notes[3];
    const int last_kept = layout_prune_frames - layout_kept_frames;
    ImGuiID ids[3] = {};
    driver.draw = [&] {
        start_layout_frame(memory);
        ImGui::Begin("rows", nullptr, ImGuiWindowFlags_NoSavedSettings);
        const int frame = ImGui::GetFrameCount();
        const struct {
            const std::string* text;
            const char* id;
            bool used;
        } uses[] = {
            {&kept, "kept", true}, {&recent, "recent", frame <= last_kept}, {&stale, "stale", frame < last_kept}};
        for (std::size_t k = 0; k < 3; ++k) {
            ids[k] = ImGui::GetID(uses[k].id);
            if (!uses[k].used) continue;
            const TextOwner owner(notes[k].value());
            cached_rows(memory.rows, *uses[k].text, *ImGui::GetFont(), ImGui::GetFontSize(), 200.0f);
            RememberedBlock* block = remembered_list(&memory, ids[k], 1);
            remembered_block(block, k, [] { ImGui::Dummy(ImVec2(10.0f, 10.0f)); });
        }
        ImGui::End();
    };
    driver.run_frame();
    ASSERT_LT(driver.context()->FrameCount, last_kept - 1);
    while (driver.context()->FrameCount < layout_prune_frames - 1) driver.run_frame();
    ASSERT_EQ(memory.pruned, 0);
    EXPECT_EQ(memory.rows.texts.size(), 3u);
    EXPECT_EQ(memory.lists.size(), 3u);

    driver.run_frame();  // the pruning
    ASSERT_EQ(memory.pruned, layout_prune_frames);
    EXPECT_TRUE(memory.rows.texts.contains(key_of(notes[0])));
    EXPECT_TRUE(memory.rows.texts.contains(key_of(notes[1])));
    EXPECT_FALSE(memory.rows.texts.contains(key_of(notes[2])));
    EXPECT_TRUE(memory.lists.contains(ids[0]));
    EXPECT_TRUE(memory.lists.contains(ids[1]));
    EXPECT_FALSE(memory.lists.contains(ids[2]));

    // Nothing more is dropped until the next pruning.
    for (int k = 0; k < layout_kept_frames + 2; ++k) driver.run_frame();
    EXPECT_TRUE(memory.rows.texts.contains(key_of(notes[1])));
    EXPECT_TRUE(memory.lists.contains(ids[1]));
}

// Only the frames the memory is drawn with count toward its pruning: after a
// long stay on another tab (the Guide), the first frame back, a pruning
// frame, finds the rows of the texts drawn just before the stay still kept.
TEST(LayoutMemory, AFrameBackFromALongStayElsewhereLaysNoTextOutAgain) {
    Driver driver(ImVec2(800.0f, 600.0f));
    LayoutMemory memory;
    const std::string text = "a note drawn until the stay and again after it";
    const RunId note;
    bool shown = true;
    bool kept_when_back = false;
    driver.draw = [&] {
        if (!shown) return;
        start_layout_frame(memory);
        const auto found = memory.rows.texts.find(key_of(note));
        kept_when_back = found != memory.rows.texts.end() && !found->second.layouts[0].rows.empty();
        ImGui::Begin("rows", nullptr, ImGuiWindowFlags_NoSavedSettings);
        const TextOwner owner(note.value());
        cached_rows(memory.rows, text, *ImGui::GetFont(), ImGui::GetFontSize(), 200.0f);
        ImGui::End();
    };
    // Up to the frame before a pruning.
    while (memory.frame - memory.pruned < layout_prune_frames - 1) driver.run_frame();
    shown = false;
    driver.run_frames(3 * layout_prune_frames);
    shown = true;
    driver.run_frame();
    ASSERT_EQ(memory.pruned, memory.frame);  // the frame back pruned
    EXPECT_TRUE(kept_when_back);
}

}  // namespace
}  // namespace tessarel::testing
