#include "shell_fixture.h"

#include "model/defaults.h"
#include "text_field/row_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tessarel::testing {
namespace {

// The shell at a display height; a short display leaves most item entries
// out of view, a tall one shows them all.
struct EntriesRun : Shell {
    explicit EntriesRun(float height) : Shell(ImVec2(1280.0f, height)) {}
};

// The same project on a short display and on one tall enough for every entry.
struct ShortAndTall {
    EntriesRun short_run{768.0f};
    EntriesRun tall_run{150000.0f};

    explicit ShortAndTall(const Project& project) {
        for (EntriesRun* run : {&short_run, &tall_run}) {
            run->editor().project = project;
            run->editor().show_preview = true;
            run->settle();
        }
    }
};

constexpr std::string_view editor_column = "##editor_column";
constexpr std::string_view preview_column = "##preview_column";

Note note(std::size_t i, int lines) {
    std::string text = "note " + std::to_string(i);
    for (int k = 1; k < lines; ++k) text += "\nline";
    return Note{text, "…", i % 3 != 0};
}

// Participants, programmes and references of every list, of many heights.
Project entries_project() {
    Project p = default_project();
    p.resolution = 4;
    p.team.visible = p.funding.visible = p.literature.visible = true;
    p.idea.visible = p.idea.key_references.visible = true;
    for (std::size_t i = 0; i < 40; ++i) {
        Participant m;
        m.index_list = default_participant_index_list();
        m.name = "Participant " + std::to_string(i);
        m.role = "Role of " + m.name;
        m.visible = i % 2 == 0;
        for (std::size_t k = 0; k < i % 4; ++k) m.contribution.push_back(note(k, static_cast<int>(i % 7)));
        if (i % 5 == 0) m.cv.push_back(note(i, 12));
        p.team.participants.push_back(std::move(m));
        Programme g;
        g.title = "Programme " + std::to_string(i);
        g.deadline = Date{2027, 3, 1, {}};
        for (std::size_t k = 0; k < i % 3; ++k) g.annotation.push_back(note(k, static_cast<int>(i % 5)));
        p.funding.programmes.push_back(std::move(g));
        Reference r{"Reference " + std::to_string(i), "https://example.org/" + std::to_string(i), {}, true};
        for (std::size_t k = 0; k < i % 3; ++k) r.source_details.push_back(note(k, 2));
        p.idea.key_references.references.push_back(r);
        p.literature.references.push_back(r);
    }
    return p;
}

// Entries out of view are not drawn each frame; the scroll heights of the
// editor and the preview must be what drawing them all gives, also after an
// entry out of view changes.
TEST(ItemEntriesOutOfView, KeepTheExactScrollHeight) {
    ShortAndTall runs(entries_project());
    EntriesRun& short_run = runs.short_run;
    EntriesRun& tall_run = runs.tall_run;
    const float tall = tall_run.content_height(editor_column);
    ASSERT_GT(tall, 20000.0f);
    ASSERT_LT(tall, 120000.0f);  // the tall display really holds every entry
    EXPECT_FLOAT_EQ(short_run.content_height(editor_column), tall);
    const float tall_preview = tall_run.content_height(preview_column);
    ASSERT_GT(tall_preview, 2000.0f);
    EXPECT_FLOAT_EQ(short_run.content_height(preview_column), tall_preview);

    // Far below the view: a participant's notes grow, a programme and a
    // reference gain rows, a participant's name wraps no line but changes.
    for (EntriesRun* run : {&short_run, &tall_run}) {
        Project& p = run->editor().project;
        p.team.participants[37].contribution.push_back(note(1, 30));
        p.team.participants[38].name += " and a longer name";
        p.team.participants[36].visible = true;
        p.team.participants[36].role = std::string(400, 'w') + " words that wrap in the preview";
        p.funding.programmes[35].annotation.push_back(note(2, 3));
        p.literature.references[39].source_details.push_back(note(3, 1));
    }
    const float grown = tall_run.content_height(editor_column);
    EXPECT_GT(grown, tall);
    EXPECT_FLOAT_EQ(short_run.content_height(editor_column), grown);
    const float grown_preview = tall_run.content_height(preview_column);
    EXPECT_GT(grown_preview, tall_preview);
    EXPECT_FLOAT_EQ(short_run.content_height(preview_column), grown_preview);

    // A level that hides the participants' lists shortens their bodies.
    for (EntriesRun* run : {&short_run, &tall_run}) run->editor().project.resolution = 3;
    for (EntriesRun* run : {&short_run, &tall_run})
        for (Segment& s : run->editor().project.team.participants[39].index_list) s.tier = 4;
    const float lower = tall_run.content_height(editor_column);
    EXPECT_LT(lower, grown);
    EXPECT_FLOAT_EQ(short_run.content_height(editor_column), lower);
}

// A file of the same shape opened in place of the project: as many entries,
// notes and lines of notes, but other texts. Entries out of view are
// measured anew, since their notes' texts decide their heights.
TEST(ItemEntriesOutOfView, KeepTheExactScrollHeightWhenOnlyTheTextsChange) {
    ShortAndTall runs(entries_project());
    EntriesRun& short_run = runs.short_run;
    EntriesRun& tall_run = runs.tall_run;
    const float tall = tall_run.content_height(editor_column);
    const float tall_preview = tall_run.content_height(preview_column);
    EXPECT_FLOAT_EQ(short_run.content_height(editor_column), tall);

    // The same counts everywhere; each note's one line grows into a paragraph.
    Project other = entries_project();
    const auto lengthen = [](Notes& notes) {
        for (Note& n : notes)
            for (int k = 0; k < 30; ++k) n.note.insert(0, "words that wrap into rows of their own ");
    };
    for (Participant& m : other.team.participants) {
        lengthen(m.contribution);
        lengthen(m.cv);
    }
    for (Programme& g : other.funding.programmes) lengthen(g.annotation);
    for (Reference& r : other.idea.key_references.references) lengthen(r.source_details);
    for (Reference& r : other.literature.references) lengthen(r.source_details);
    for (EntriesRun* run : {&short_run, &tall_run}) run->editor().project = other;
    const float grown = tall_run.content_height(editor_column);
    EXPECT_GT(grown, tall);
    EXPECT_FLOAT_EQ(short_run.content_height(editor_column), grown);
    const float grown_preview = tall_run.content_height(preview_column);
    EXPECT_GT(grown_preview, tall_preview);
    EXPECT_FLOAT_EQ(short_run.content_height(preview_column), grown_preview);
}

// An entry out of view measured while its characters were still drawn with
// the fallback glyph is measured again once their glyphs arrive.
TEST(ItemEntriesOutOfView, KeepTheExactScrollHeightWhenGlyphsArriveLater) {
    std::string text;  // letters no other test shows, so the atlas lacks them
    for (int k = 0; k < 60; ++k) text += "Ֆ Ք Օ Ձ Ղ Ճ 鷲鷹鸞 ";
    EntriesRun first(768.0f);
    first.editor().project = entries_project();
    first.editor().show_preview = true;
    first.settle();
    Participant& last = first.editor().project.team.participants[38];
    last.contribution.push_back(Note{text, "", true});
    last.role = text;
    first.settle();
    EntriesRun second(768.0f);  // the same project, every glyph in the atlas already
    second.editor().project = first.editor().project;
    second.editor().show_preview = true;
    second.settle();
    EXPECT_FLOAT_EQ(first.content_height(editor_column), second.content_height(editor_column));
    EXPECT_FLOAT_EQ(first.content_height(preview_column), second.content_height(preview_column));
}

// The field being edited goes on taking keys while its entry scrolls out of
// view, and a keyboard move reaches entries out of view.
TEST(ItemEntriesOutOfView, TheEntryBeingEditedKeepsEditingWhileScrolledAway) {
    EntriesRun run(768.0f);
    Project p = entries_project();
    // The team first, so that its first participants show at the top.
    std::erase_if(p.index_list, [](const Segment& s) { return s.variety.kind != VarietyKind::Team; });
    run.editor().project = std::move(p);
    run.settle();
    const ItemRecord* name = nullptr;
    for (const ItemRecord* item : run.driver.find_all("##name", central_panel_name))
        if (!name || item->rect.Min.y < name->rect.Min.y) name = item;
    ASSERT_NE(name, nullptr);
    const ImGuiID field = name->id;
    run.driver.click_at(name->rect.GetCenter());
    run.driver.run_frame();
    run.driver.type("A");
    Participant& first = run.editor().project.team.participants[0];
    ASSERT_EQ(first.name, "Participant 0A");

    ImGuiWindow* column = run.driver.child_window("##editor_scroll");
    ASSERT_NE(column, nullptr);
    ImGui::SetCurrentContext(run.driver.context());
    column->ScrollTarget.y = column->ScrollMax.y;  // the end of the list
    column->ScrollTargetCenterRatio.y = 0.0f;
    run.driver.run_frames(3);
    ASSERT_GT(column->Scroll.y, 5000.0f);
    const ItemRecord* still = run.driver.find_id(field);
    ASSERT_NE(still, nullptr);  // drawn, though far out of view
    EXPECT_FALSE(still->rect.Overlaps(column->InnerClipRect));
    EXPECT_EQ(run.driver.context()->ActiveId, field);
    run.driver.type("bc");
    EXPECT_EQ(first.name, "Participant 0Abc");
    // The entries around it out of view stand as spaces.
    EXPECT_LT(run.driver.find_all("##name", central_panel_name).size(), 30u);
}

// Tab goes on from the last field in view to the fields of entries below it.
TEST(ItemEntriesOutOfView, TabReachesTheFieldsOfEntriesOutOfView) {
    auto team_first = [] {
        Project p = entries_project();
        std::erase_if(p.index_list, [](const Segment& s) { return s.variety.kind != VarietyKind::Team; });
        for (Participant& m : p.team.participants) m.index_list.clear();  // five fields each, no lists
        return p;
    };
    // Where the name fields are, from a display that shows them all.
    EntriesRun tall(20000.0f);
    tall.editor().project = team_first();
    tall.settle();
    const auto names = tall.driver.find_all("##name", central_panel_name);
    ASSERT_EQ(names.size(), 40u);

    EntriesRun run(768.0f);
    run.editor().project = team_first();
    run.settle();
    const auto shown = run.driver.find_all("##name", central_panel_name);
    ASSERT_LT(shown.size(), 12u);
    const ImGuiID target = names[shown.size() + 1]->id;  // a name two entries below the view
    ASSERT_EQ(run.driver.find_id(target), nullptr);
    // Into the last name field in view, then Tab from field to field.
    run.driver.click_at(shown.back()->rect.GetCenter());
    run.driver.run_frame();
    bool reached = false;
    for (int k = 0; k < 40 && !reached; ++k) {
        run.driver.press_key(ImGuiKey_Tab);
        reached = run.driver.context()->ActiveId == target;
    }
    EXPECT_TRUE(reached);
    // Tabbing into a field selects its text: typing replaces it.
    run.driver.type("Z");
    EXPECT_EQ(run.editor().project.team.participants[shown.size() + 1].name, "Z");
}

// Only frames that draw the editor count towards forgetting its layouts:
// back from a long stay on the Guide tab, the entries out of view stand as
// spaces of their remembered heights, their notes not laid out again.
TEST(ItemEntriesOutOfView, StayRememberedAfterALongStayOnTheGuideTab) {
    EntriesRun run(768.0f);
    Project p = entries_project();
    std::erase_if(p.index_list, [](const Segment& s) { return s.variety.kind != VarietyKind::Team; });
    run.editor().project = std::move(p);
    run.settle();
    const RowKey far_note{run.editor().project.team.participants[38].contribution.at(0).id.value(), false};
    const auto rows = [&]() -> const RememberedText* {
        const auto found = run.editor().layouts.rows.texts.find(far_note);
        return found == run.editor().layouts.rows.texts.end() ? nullptr : &found->second;
    };
    ASSERT_NE(rows(), nullptr);  // laid out while every entry was new
    ASSERT_LT(run.driver.find_all("##name", central_panel_name).size(), 30u);

    run.app->tab = ShellTab::Guide;
    run.driver.run_frames(300);
    run.app->tab = ShellTab::Editor;
    run.driver.run_frame();
    EXPECT_LT(run.driver.find_all("##name", central_panel_name).size(), 30u);
    ASSERT_NE(rows(), nullptr);
    for (const RowLayout& layout : rows()->layouts) EXPECT_LT(layout.used, run.driver.context()->FrameCount);
}

}  // namespace
}  // namespace tessarel::testing
