// One full editor frame, headless with the program's font atlas: view level 4, every block open, the
// preview panel fully open at its default width, a 1280 × 768 window, and a generated project whose
// notes are spread over every list of every section; the same with every note a paragraph; one long
// paragraph at the top and at the end of both columns; the frame that first lays it out; the frame of
// one keystroke in a paragraph; and the frame of one undo of a large paste.

#include <benchmark/benchmark.h>

#include "app/editor_layout.h"
#include "app/shell_app.h"
#include "driver.h"
#include "shell.h"
#include "model/defaults.h"
#include "ui/item_log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tessarel;

// One to three sentences, some over two lines, some with characters outside ASCII.
std::string note_text(std::size_t i) {
    std::string text = "Note " + std::to_string(i) +
                       ": the partners agree on the plan for the next work package and its deliverables — ✓ reviewed.";
    if (i % 3 == 1) text += " The results feed the second study, which the steering group reviews every quarter 🙂.";
    if (i % 4 == 2) text += "\nA second paragraph lists the open questions of the consortium.";
    return text;
}

// About 80 words: a paragraph as the notes of an application hold them.
std::string paragraph_text(std::size_t i) {
    std::string text = "Paragraph " + std::to_string(i) + ":";
    const char* words[] = {"the",      "consortium", "plans",    "a",       "survey", "of",
                           "partners", "and",        "reviews",  "results", "every",  "quarter",
                           "with",     "its",        "steering", "group",   "—",      "✓"};
    for (std::size_t w = 0; w < 80; ++w) text += std::string(" ") + words[(i + w * 7) % std::size(words)];
    return text + ".";
}

// Every list of notes in the project, items included.
std::vector<Notes*> note_lists(Project& p) {
    std::vector<Notes*> lists = {
        &p.working_name.notes,     &p.idea.introduction,   &p.idea.main_idea,           &p.idea.abstract,
        &p.idea.short_description, &p.scope.partner_tasks, &p.scope.objectives,         &p.scope.activities,
        &p.scope.work_plan,        &p.scope.tasks,         &p.timeline.milestones,      &p.scripting.notes,
        &p.team.project_team,      &p.team.project_leader, &p.team.industrial_partners, &p.team.cooperation,
        &p.prelim_results.notes,   &p.methodology.notes,   &p.outcomes.results,         &p.outcomes.impact,
        &p.outcomes.dissemination, &p.literature.notes,    &p.resources.existing,       &p.resources.additional,
        &p.budget.personnel,       &p.budget.facilities,   &p.budget.materials,         &p.budget.workshops,
        &p.budget.overheads,       &p.budget.miscellaneous};
    for (Reference& r : p.idea.key_references.references) lists.push_back(&r.source_details);
    for (Reference& r : p.literature.references) lists.push_back(&r.source_details);
    for (Programme& g : p.funding.programmes) lists.push_back(&g.annotation);
    for (Participant& m : p.team.participants)
        for (Notes* n : {&m.contribution, &m.team, &m.cv, &m.resources, &m.budget}) lists.push_back(n);
    return lists;
}

// A participant with every field filled, numbered n.
Participant filled_participant(const std::string& n) {
    Participant m;
    m.index_list = default_participant_index_list();
    m.name = "Participant " + n;
    m.role = "Work package lead";
    m.affiliation = "University of Somewhere";
    m.hyperlink = "https://example.org/people/" + n;
    m.country = "Österreich";
    m.expertise = "Surveys";
    return m;
}

// The given number of notes spread over every list, every section and item ticked; one reference,
// programme and participant per 100 notes.
Project generated_project(std::size_t notes, std::string (*text_of)(std::size_t) = note_text) {
    Project p = default_project();
    p.resolution = 4;
    p.working_name.title = "Generated project";
    const std::size_t items = std::max<std::size_t>(2, notes / 100);
    for (std::size_t i = 0; i < items; ++i) {
        const std::string n = std::to_string(i + 1);
        p.idea.key_references.references.push_back(
            Reference{"Key reference " + n, "https://example.org/key/" + n, {}, true});
        p.literature.references.push_back(Reference{"Source " + n, "https://example.org/source/" + n, {}, true});
        Programme g;
        g.title = "Programme " + n;
        g.hyperlink = "https://example.org/programme/" + n;
        g.deadline = Date{2027, 1 + static_cast<std::uint32_t>(i % 12), 15, {}};
        g.visible = true;
        p.funding.programmes.push_back(std::move(g));
        Participant m = filled_participant(n);
        m.visible = true;
        p.team.participants.push_back(std::move(m));
    }
    p.idea.key_references.visible = true;
    for (bool* ticked :
         {&p.working_name.visible, &p.idea.visible, &p.scope.visible, &p.timeline.visible, &p.scripting.visible,
          &p.team.visible, &p.prelim_results.visible, &p.methodology.visible, &p.outcomes.visible,
          &p.literature.visible, &p.resources.visible, &p.budget.visible, &p.funding.visible})
        *ticked = true;
    const std::vector<Notes*> lists = note_lists(p);
    for (std::size_t i = 0; i < notes; ++i) lists[i % lists.size()]->push_back(Note{text_of(i), "…", true});
    return p;
}

// The shell with the project given and the preview panel slid fully open.
struct OpenShell : tessarel::testing::Shell {
    explicit OpenShell(Project project) {
        editor().project = std::move(project);
        editor().show_preview = true;
        for (int i = 0; i < 60 && (i < 2 || frame.animating); ++i) driver.run_frame();
        driver.run_frames(2);
    }
    bool preview_open() const {
        const ImGuiWindow* preview = driver.window(preview_left_name);
        return !frame.animating && preview && preview->Active;
    }
    // The program runs without the item hooks and the text capture of the tests.
    void detach_log() { detach_item_log(driver.context()); }
};

// The windows the two columns scroll in.
constexpr const char* editor_scroll = "##editor_scroll";
constexpr const char* preview_scroll = "##preview_scroll";

double content_height(const tessarel::testing::Driver& driver, const char* scroll) {
    const ImGuiWindow* window = driver.child_window(scroll);
    return window ? window->ContentSize.y : 0.0;
}

void count_heights(benchmark::State& state, const tessarel::testing::Driver& driver) {
    // The scroll heights show that the whole project was laid out in both columns.
    state.counters["editor_px"] = content_height(driver, editor_scroll);
    state.counters["preview_px"] = content_height(driver, preview_scroll);
}

// Frames of the shell showing the project, with the scroll heights that show
// it was laid out whole.
void measure_frames(benchmark::State& state, Project project) {
    OpenShell shell(std::move(project));
    shell.detach_log();
    if (!shell.preview_open()) state.SkipWithError("the preview panel is not open");
    for (auto _ : state) shell.driver.run_frame();
    count_heights(state, shell.driver);
}

void BM_editor_frame(benchmark::State& state) {
    const auto notes = static_cast<std::size_t>(state.range(0));
    measure_frames(state, generated_project(notes));
    state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(BM_editor_frame)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Every note a paragraph of about 80 words, wrapped over several rows.
void BM_editor_frame_paragraphs(benchmark::State& state) {
    const auto notes = static_cast<std::size_t>(state.range(0));
    measure_frames(state, generated_project(notes, paragraph_text));
    state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(BM_editor_frame_paragraphs)->Arg(2000)->Unit(benchmark::kMillisecond);

// A fresh project at level 4 whose team holds the given number of ticked participants, each with
// its fields filled and a note in two of its lists; every entry open.
Project team_project(std::size_t participants) {
    Project p = default_project();
    p.resolution = 4;
    p.team.visible = true;
    for (std::size_t i = 0; i < participants; ++i) {
        const std::string n = std::to_string(i + 1);
        Participant m = filled_participant(n);
        m.contribution.push_back(Note{note_text(i), "…", true});
        m.cv.push_back(Note{note_text(i + 1), "…", true});
        m.visible = true;
        p.team.participants.push_back(std::move(m));
    }
    return p;
}

// Goal: 5,000 participants within a quarter of a 60 Hz frame (4.2 ms).
void BM_participants_frame(benchmark::State& state) {
    const auto participants = static_cast<std::size_t>(state.range(0));
    measure_frames(state, team_project(participants));
    state.counters["participants"] = static_cast<double>(participants);
}
BENCHMARK(BM_participants_frame)->Arg(5000)->Unit(benchmark::kMillisecond);

// A paragraph of that many bytes without a line break, as the introduction.
Project one_paragraph(std::size_t bytes) {
    Project p = generated_project(0);
    std::string text;
    text.reserve(bytes + 16);
    for (std::size_t w = 0; text.size() < bytes; ++w) text += w % 11 == 10 ? "Forschung " : "research ";
    text.resize(bytes);
    p.idea.introduction = {Note{text, "", true}};
    return p;
}

// One frame with a 1 MB paragraph in the editor and the preview, at the top
// of both columns (0) or scrolled to their ends (1).
void BM_long_paragraph(benchmark::State& state) {
    OpenShell shell(one_paragraph(std::size_t{1} << 20));
    shell.detach_log();
    if (!shell.preview_open()) state.SkipWithError("the preview panel is not open");
    if (state.range(0) == 1) {
        for (const char* scroll : {editor_scroll, preview_scroll})
            if (ImGuiWindow* column = shell.driver.child_window(scroll)) ImGui::SetScrollY(column, 1e9f);
        shell.driver.run_frames(2);
    }
    for (auto _ : state) shell.driver.run_frame();
    const ImGuiWindow* editor = shell.driver.child_window(editor_scroll);
    state.counters["editor_scroll_px"] = editor ? editor->Scroll.y : -1.0;
    count_heights(state, shell.driver);
}
BENCHMARK(BM_long_paragraph)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The frame that first lays out a 1 MB paragraph in the editor and the preview:
// each iteration changes the paragraph's last byte (not timed), so that no
// rows are kept for it. Latin prose (0) or Chinese (1).
void BM_long_paragraph_first_layout(benchmark::State& state) {
    Project project = one_paragraph(std::size_t{1} << 20);
    if (state.range(0) == 1) {
        const std::string sentence =
            "本项目由五个国家的合作伙伴组成，各方在相关领域拥有多年的研究经验。工作计划分为三个阶段：";
        std::string& text = project.idea.introduction[0].note;
        text.clear();
        while (text.size() + sentence.size() <= (std::size_t{1} << 20)) text += sentence;
        text += 'a';
    }
    OpenShell shell(std::move(project));
    shell.detach_log();
    if (!shell.preview_open()) state.SkipWithError("the preview panel is not open");
    std::string& note = shell.app->editor.project.idea.introduction[0].note;
    for (auto _ : state) {
        state.PauseTiming();
        note.back() = note.back() == 'a' ? 'b' : 'a';
        state.ResumeTiming();
        shell.driver.run_frame();
    }
    count_heights(state, shell.driver);
}
BENCHMARK(BM_long_paragraph_first_layout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One keystroke typed at the end of a 100 KB paragraph being edited: the
// frame that takes it.
void BM_keystroke_in_paragraph(benchmark::State& state) {
    OpenShell shell(one_paragraph(100 * 1024));
    const ItemRecord* field = shell.driver.find("##note", central_panel_name);
    if (!field) {
        state.SkipWithError("no note field");
        return;
    }
    shell.driver.click_at(ImVec2(field->rect.Min.x + 20.0f, field->rect.Min.y + 8.0f));
    shell.driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    shell.detach_log();
    if (shell.driver.context()->ActiveId == 0) state.SkipWithError("the field is not being edited");
    const std::size_t before = shell.app->editor.project.idea.introduction[0].note.size();
    for (auto _ : state) {
        shell.driver.io().AddInputCharacter('a');
        shell.driver.run_frame();
    }
    const std::size_t typed = shell.app->editor.project.idea.introduction[0].note.size() - before;
    if (typed != static_cast<std::size_t>(state.iterations())) state.SkipWithError("keystrokes were lost");
}
BENCHMARK(BM_keystroke_in_paragraph)->Unit(benchmark::kMillisecond);

// A 1 MB paragraph of whole sentences of one script, as the introduction.
Project one_paragraph_of(const std::string& sentence) {
    Project p = generated_project(0);
    std::string text;
    while (text.size() + sentence.size() <= (std::size_t{1} << 20)) text += sentence;
    p.idea.introduction = {Note{text, "", true}};
    return p;
}

// One keystroke typed in the middle of a 1 MB paragraph being edited, with
// the preview open: the frame that takes it and the frame after it,
// together. Latin prose (0), Chinese (1) or Thai (2), which ICU's dictionary
// breaks into words.
void BM_keystroke_in_long_paragraph(benchmark::State& state) {
    static const std::string sentences[] = {
        "The consortium brings together partners from five countries, each with long-term experience in "
        "state-of-the-art methods; its work plan (three phases) is set out below. ",
        "本项目由五个国家的合作伙伴组成，各方在相关领域拥有多年的研究经验。工作计划分为三个阶段：",
        "โครงการนี้ประกอบด้วยพันธมิตรจากห้าประเทศ ซึ่งแต่ละฝ่ายมีประสบการณ์การวิจัยในสาขาที่เกี่ยวข้องมาหลายปี "
        "แผนงานแบ่งออกเป็นสามระยะ "};
    OpenShell shell(one_paragraph_of(sentences[state.range(0)]));
    tessarel::testing::Driver& driver = shell.driver;
    const ItemRecord* field = driver.find("##note", central_panel_name);
    if (!field) {
        state.SkipWithError("no note field");
        return;
    }
    driver.click_at(ImVec2(field->rect.Min.x + 20.0f, field->rect.Min.y + 8.0f));
    shell.detach_log();
    if (driver.context()->ActiveId == 0) state.SkipWithError("the field is not being edited");
    // Halfway down the paragraph, by pages.
    for (int page = 0; page < 200; ++page) driver.press_key(ImGuiKey_PageDown);
    driver.run_frames(2);
    const std::string& note = shell.app->editor.project.idea.introduction[0].note;
    const std::size_t before = note.size();
    for (auto _ : state) {
        driver.io().AddInputCharacter('a');
        driver.run_frame();
        driver.run_frame();
    }
    if (note.size() - before != static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("keystrokes were lost");
    state.counters["bytes"] = static_cast<double>(before);
}
BENCHMARK(BM_keystroke_in_long_paragraph)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A 1 MB paste at the end of a 100 KB paragraph being edited, laid out, then taken back by one
// Ctrl+Z: the frame that takes the undo (0), or the frame after it (1).
void BM_undo_of_large_paste(benchmark::State& state) {
    OpenShell shell(one_paragraph(100 * 1024));
    tessarel::testing::Driver& driver = shell.driver;
    const ItemRecord* field = driver.find("##note", central_panel_name);
    if (!field) {
        state.SkipWithError("no note field");
        return;
    }
    driver.click_at(ImVec2(field->rect.Min.x + 20.0f, field->rect.Min.y + 8.0f));
    driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    shell.detach_log();
    const std::string& note = shell.app->editor.project.idea.introduction[0].note;
    const std::size_t before = note.size();
    driver.clipboard.clear();
    for (std::size_t w = 0; driver.clipboard.size() < (std::size_t{1} << 20); ++w)
        driver.clipboard += w % 7 == 6 ? "Forschung " : "pasted ";
    ImGuiIO& io = driver.io();
    for (auto _ : state) {
        state.PauseTiming();
        driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
        driver.run_frame();
        if (note.size() != before + driver.clipboard.size()) state.SkipWithError("the paste was not taken");
        io.AddKeyEvent(ImGuiMod_Ctrl, true);
        io.AddKeyEvent(ImGuiKey_Z, true);
        if (state.range(0) == 0) state.ResumeTiming();
        driver.run_frame();
        if (state.range(0) == 1) {
            state.ResumeTiming();
            driver.run_frame();
        }
        state.PauseTiming();
        io.AddKeyEvent(ImGuiKey_Z, false);
        io.AddKeyEvent(ImGuiMod_Ctrl, false);
        driver.run_frame();
        if (note.size() != before) state.SkipWithError("the undo did not take the paste back");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_undo_of_large_paste)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
