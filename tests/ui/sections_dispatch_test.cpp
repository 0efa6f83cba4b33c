/*
 * Checks how the sections editor (central panel) and the preview choose what to draw from the
 * project's resolution level, its top-level index list and each section's own index list. Each
 * test changes project() through the fixture's helpers, lets frames run through set_level,
 * show_preview or driver.run_frames, and then reads the drawn text of both panels. It compares
 * that text with text_lines, in_order and count_of. The first test walks the level_cases table,
 * and the others build index lists by hand. Several tests copy the project before the level
 * changes and compare it afterwards, showing that hiding never alters stored content.
 */
#include "sections_fixture.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tessarel::testing {
namespace {

using Pieces = std::vector<std::string_view>;

// One row per slider level for the first test: what the editor must show and must not show on a
// fresh project, and what the preview shows once every section is ticked.
struct LevelCase {
    std::uint64_t level;
    Pieces editor_in_order;  // block titles and list labels, in drawing order
    // Substrings that must not occur anywhere in the editor text at this level. They are matched
    // with find, so a prefix such as "Short description of the project" is enough.
    Pieces editor_absent;
    std::vector<std::string> preview_lines;  // every section ticked, no notes
};

// Editor text of a fresh level-1 project. Each "Add a note" piece makes in_order require that
// list's button to be drawn between one list label and the next.
const Pieces level_1_editor{"Project Title",
                            "Working name:",
                            "Alternative title versions:",
                            "Add a note",
                            "Idea",
                            "Introduction – what is the problem to be solved:",
                            "Add a note",
                            "Main idea of the project, research hypothesis:",
                            "Add a note",
                            "Key References",
                            "Suggest a very short list of key references:"};

// The idea block at level 3 and above, where Abstract and the short description are added. The
// "Add a note" buttons are left out, so in_order does not check where they fall.
const Pieces idea_level_3{"Idea",
                          "Introduction – what is the problem to be solved:",
                          "Main idea of the project, research hypothesis:",
                          "Abstract:",
                          "Short description of the project (general information about the project):",
                          "Key References",
                          "Suggest a very short list of key references:"};

// The scope block at level 3 and above: partner tasks, followed by the objectives, activities,
// work plan and tasks lists.
const Pieces scope_level_3{"Project Scope: Objectives and Planned Activities",
                           "Tasks for the partners as suggested by the participants:",
                           "Objectives:",
                           "Activities – general description of the planned work:",
                           "Work Plan:",
                           "Tasks:"};

// The scripting section's title, its question, its three choices and its details list, identical
// at levels 2, 3 and 4.
const Pieces scripting_body{"Who Will Write The Project Proposal",
                            "Who will write the Project Proposal?",
                            "I can write the Project Proposal myself",
                            "I offer to write the Project Proposal jointly with someone else",
                            "I suggest another person for writing the Project Proposal",
                            "If needed, provide details, e.g. who will write and/or assist:"};

// Everything level 4 adds after the scripting section, in drawing order. Research Methodology has
// no list label of its own, only its "Add a note" button.
const Pieces level_4_tail{"Preliminary Results",
                          "Refer to some preliminary results which may make the project viable:",
                          "Research Methodology",
                          "Add a note",
                          "Expected Results, Impact and Dissemination",
                          "Draft expected results and outcomes of the project:",
                          "What is the potential impact of the project?",
                          "How the project results will be disseminated?",
                          "Literature Survey",
                          "Draft a short survey of existing literature (try to be critical):",
                          "Add references to the cited papers:",
                          "Resources",
                          "Existing resources, e.g. equipment, computation clusters, etc.:",
                          "Additional resources, e.g. facilities, equipment, etc.:",
                          "Budget Estimates",
                          "Personnel expenses, incl. stipends for PhD students and postdocs:",
                          "Facilities and Equipment:",
                          "Materials, software, publications, conference fee and travel expenses:",
                          "Organization of meetings and workshops:",
                          "Overheads:",
                          "Miscellaneous:"};

// Concatenates the parts in the given order. Copying the string_views is enough because every
// piece refers to a string literal, even when the inner Pieces is a temporary.
Pieces join(std::initializer_list<Pieces> parts) {
    Pieces all;
    for (const Pieces& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Titles and labels that appear only at level 4, used as the absent set for the lower levels.
// "Facilities and Equipment:" stands for the budget's lists.
const Pieces level_4_only{"Preliminary Results",
                          "Research Methodology",
                          "Expected Results, Impact and Dissemination",
                          "Literature Survey",
                          "Resources",
                          "Budget Estimates",
                          "Facilities and Equipment:"};
// Labels that appear from level 3 on. The short description is given as a prefix of its full
// label.
const Pieces level_3_only{"Abstract:", "Short description of the project", "Objectives:", "Work Plan:"};
// Titles and labels that appear from level 2 on: the scope section, the scripting section and the
// partner tasks list.
const Pieces level_2_only{"Project Scope: Objectives and Planned Activities", "Who Will Write The Project Proposal",
                          "Tasks for the partners as suggested by the participants:"};

// With every section ticked, no notes and the working name set to "Tessarel", the preview shows
// that name and then only the ticked sections' headings.
const std::vector<std::string> preview_1{"Tessarel", "Idea", "Key References"};
// The scripting section previews as a sentence with a full stop that the editor label lacks. Level
// 3 reuses this row because its new lists preview nothing without notes.
const std::vector<std::string> preview_2{"Tessarel",
                                         "Idea",
                                         "Key References",
                                         "Project Scope: Objectives and Planned Activities",
                                         "Who Will Write The Project Proposal",
                                         "I can write the Project Proposal myself."};
// Level 4 adds the six headings of level_4_tail's sections after the level-2 lines.
const std::vector<std::string> preview_4{"Tessarel",
                                         "Idea",
                                         "Key References",
                                         "Project Scope: Objectives and Planned Activities",
                                         "Who Will Write The Project Proposal",
                                         "I can write the Project Proposal myself.",
                                         "Preliminary Results",
                                         "Research Methodology",
                                         "Expected Results, Impact and Dissemination",
                                         "Literature Survey",
                                         "Resources",
                                         "Budget Estimates"};

// Each level's absent set is the union of the levels above it, so level 4 has none. Level 4 also
// drops the working name's lists from the editor, leaving only "Project Title".
const LevelCase level_cases[] = {
    {1, level_1_editor, join({level_2_only, level_3_only, level_4_only}), preview_1},
    {2,
     join({level_1_editor,
           {"Project Scope: Objectives and Planned Activities",
            "Tasks for the partners as suggested by the participants:", "Add a note"},
           scripting_body}),
     join({level_3_only, level_4_only}), preview_2},
    {3,
     join({{"Project Title", "Working name:", "Alternative title versions:"},
           idea_level_3,
           scope_level_3,
           scripting_body}),
     level_4_only, preview_2},
    {4, join({{"Project Title"}, idea_level_3, scope_level_3, scripting_body, level_4_tail}), {}, preview_4},
};

class SectionsDispatchTest : public SectionsTest {};

// The preview is switched on once, before the loop, so that every level draws both panels.
TEST_F(SectionsDispatchTest, FreshProjectShowsTheBlocksAndListsOfEachLevelInIndexOrder) {
    show_preview();
    for (const LevelCase& c : level_cases) {
        SCOPED_TRACE(c.level);
        // Resets the ticks and the title set by the previous row, so each level starts from a
        // fresh project.
        project() = default_project();
        set_level(c.level);
        const std::string text = editor_text();
        EXPECT_TRUE(in_order(text, c.editor_in_order));
        // The streamed piece names which absent text was found when the expectation fails.
        for (std::string_view absent : c.editor_absent) EXPECT_EQ(text.find(absent), std::string::npos) << absent;
        // Unticked sections preview as nothing at all.
        EXPECT_EQ(text_lines(preview_text()), std::vector<std::string>{});

        // The title is set after ticking so the first preview line is known. Two frames are run so
        // the changes are drawn before the panels are read.
        tick_all_sections();
        project().working_name.title = "Tessarel";
        driver.run_frames(2);
        EXPECT_EQ(text_lines(preview_text()), c.preview_lines);
    }
}

// With the dated sections removed, each built section's title must appear exactly once at level 4,
// proving the default index list names none of them twice.
TEST_F(SectionsDispatchTest, LevelFourShowsEveryBuiltSectionOnceAndNoAttachments) {
    without_dated_sections();
    set_level(4);
    const std::string text = editor_text();
    for (std::string_view title :
         {"Project Title", "Key References", "Project Scope: Objectives and Planned Activities",
          "Who Will Write The Project Proposal", "Preliminary Results", "Research Methodology",
          "Expected Results, Impact and Dissemination", "Literature Survey", "Budget Estimates"})
        EXPECT_EQ(count_of(text, title), 1u) << title;
    // Attachments is never drawn in the editor, even at the highest slider level.
    EXPECT_EQ(text.find("Attachments"), std::string::npos);
    // Lists of the built sections: 1 + 4 + 5 + 1 + 1 + 1 + 3 + 1 + 2 + 6.
    EXPECT_EQ(editor_items("Add a note").size(), 25u);
}

// Sections are ticked before the list is cleared, so the empty output comes from the empty index
// list and not from unticked sections.
TEST_F(SectionsDispatchTest, EmptyIndexListDrawsNothingButTheSnapshotName) {
    tick_all_sections();
    project().index_list.clear();
    // The snapshot name is drawn by the preview on its own, outside the index list, so it is the
    // only line left.
    project().record = "v1 snapshot";
    show_preview();
    EXPECT_EQ(editor_items("Add a note").size(), 0u);
    EXPECT_EQ(text_lines(editor_text()), std::vector<std::string>{});
    EXPECT_EQ(text_lines(preview_text()), std::vector<std::string>{"v1 snapshot"});
}

TEST_F(SectionsDispatchTest, LoweringTheLevelHidesSectionsInBothPanelsAndKeepsTheirContents) {
    tick_all_sections();
    // The methodology note is a level-4 item, and the partner note sits in a list that appears
    // from level 2. Both are hidden at level 1.
    project().methodology.notes.push_back(Note{"method note", "", true});
    project().scope.partner_tasks.push_back(Note{"partner note", "", true});
    set_level(4);
    show_preview();
    // A full copy of the project, compared at the end to show that the round trip from 4 to 1 and
    // back to 4 changes no data.
    const Project before = project();
    EXPECT_NE(editor_text().find("method note"), std::string::npos);
    EXPECT_NE(preview_text().find("method note"), std::string::npos);

    set_level(1);
    for (std::string_view gone : {"method note", "partner note", "Research Methodology"}) {
        EXPECT_EQ(editor_text().find(gone), std::string::npos) << gone;
        EXPECT_EQ(preview_text().find(gone), std::string::npos) << gone;
    }
    set_level(4);
    EXPECT_NE(editor_text().find("method note"), std::string::npos);
    EXPECT_NE(preview_text().find("partner note"), std::string::npos);
    EXPECT_EQ(project(), before);
}

// Top-level entries pair a variety with a tier, and an entry passes when its tier is at most the
// level. At level 1 the methodology entry with tier 1 passes and the one with tier 2 does not, so
// the title appears once. At level 4 both pass, so it appears twice.
TEST_F(SectionsDispatchTest, ForeignEntriesArePassedOverAndAnEntryNamedTwiceIsDrawnTwice) {
    // An entry with this tier passes only when the level is the maximum, so Resources is hidden at
    // every level tested here.
    const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
    project().index_list = {
        {SegmentVariety::inert(), 0},
        {SegmentVariety::idea(IdeaPart::Introduction), 0},  // a part entry in the project's own list
        {SegmentVariety::section(VarietyKind::Methodology), 1},
        {SegmentVariety::section(VarietyKind::Attachments), 0},
        {SegmentVariety::budget(BudgetPart::Personnel), 1},
        {SegmentVariety::section(VarietyKind::Resources), never},
        {SegmentVariety::section(VarietyKind::Methodology), 2},
    };
    // Methodology and Resources are ticked so that Resources' absence comes only from its tier.
    project().methodology.visible = project().resources.visible = true;
    project().methodology.notes.push_back(Note{"twice", "", true});
    // Idea is ticked, yet the part entry for it is still passed over: part entries in the
    // project's own list draw nothing.
    project().idea.visible = true;
    show_preview();

    set_level(1);
    EXPECT_EQ(count_of(editor_text(), "Research Methodology"), 1u);
    EXPECT_EQ(text_lines(preview_text()), (std::vector<std::string>{"Research Methodology", "twice"}));

    set_level(4);
    const std::string text = editor_text();
    EXPECT_EQ(count_of(text, "Research Methodology"), 2u);
    // One "Add a note" button for each time the methodology section is drawn.
    EXPECT_EQ(editor_items("Add a note").size(), 2u);
    for (std::string_view absent : {"Idea", "Introduction", "Resources", "Personnel", "Attachments"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    EXPECT_EQ(text_lines(preview_text()),
              (std::vector<std::string>{"Research Methodology", "twice", "Research Methodology", "twice"}));
}

// Each section draws its own parts from its own index list by the same tier rule, skipping entries
// of other kinds and unknown part numbers. At level 4 the idea list yields the introduction twice
// (tiers 1 and 2). Main idea (tier 5) and key references (tier never) stay hidden.
TEST_F(SectionsDispatchTest, SectionIndexListsPassOverForeignEntriesAndDrawAPartNamedTwiceTwice) {
    const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
    // Removes the dated sections so that only the sections set up below add "Add a note" buttons
    // and preview lines.
    without_dated_sections();
    tick_all_sections();
    Project& p = project();
    p.idea.index_list = {{SegmentVariety::inert(), 0},
                         {SegmentVariety::budget(BudgetPart::Personnel), 1},
                         {SegmentVariety::idea(IdeaPart::Introduction), 1},
                         {SegmentVariety::scope(ScopePart::Tasks), 1},
                         {SegmentVariety::idea(IdeaPart::Introduction), 2},
                         {SegmentVariety::idea(IdeaPart::KeyReferences), never},
                         {SegmentVariety::idea(IdeaPart::MainIdea), 5}};
    p.idea.introduction = {Note{"intro", "", true}};
    p.idea.main_idea = {Note{"main", "", true}};
    p.budget.index_list = {{SegmentVariety::idea(IdeaPart::MainIdea), 0},
                           {SegmentVariety{VarietyKind::BudgetPart, 9, 0}, 0},  // no such part
                           {SegmentVariety::budget(BudgetPart::Overheads), 4},
                           {SegmentVariety::budget(BudgetPart::Overheads), 4},
                           {SegmentVariety::budget(BudgetPart::Personnel), never}};
    p.budget.overheads = {Note{"over", "", true}};
    p.budget.personnel = {Note{"staff", "", true}};
    // The outcomes part and the inert entry are skipped, so scope draws only its tasks list, once.
    p.scope.index_list = {{SegmentVariety::outcomes(OutcomesPart::Results), 0},
                          {SegmentVariety::scope(ScopePart::Tasks), 1},
                          {SegmentVariety::inert(), 0}};
    p.scope.tasks = {Note{"task", "", true}};
    // This order makes the outcomes block draw dissemination, results, dissemination. The scope
    // part between them is passed over.
    p.outcomes.index_list = {{SegmentVariety::inert(), 0},
                             {SegmentVariety::outcomes(OutcomesPart::Dissemination), 4},
                             {SegmentVariety::scope(ScopePart::Objectives), 0},
                             {SegmentVariety::outcomes(OutcomesPart::Results), 4},
                             {SegmentVariety::outcomes(OutcomesPart::Dissemination), 1}};
    p.outcomes.dissemination = {Note{"spread", "", true}};
    p.outcomes.results = {Note{"result", "", true}};
    set_level(4);
    show_preview();
    // Snapshot for the final check that skipped or repeated entries leave every list and note
    // untouched.
    const Project before = project();

    const std::string text = editor_text();
    EXPECT_EQ(count_of(text, "Introduction – what is the problem to be solved:"), 2u);
    EXPECT_EQ(count_of(text, "{ intro }"), 2u);
    EXPECT_EQ(count_of(text, "Overheads:"), 2u);
    EXPECT_EQ(count_of(text, "How the project results will be disseminated?"), 2u);
    EXPECT_EQ(count_of(text, "Tasks:"), 1u);
    for (std::string_view absent : {"Main idea", "Key References", "Personnel", "Objectives:", "staff", "main"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    EXPECT_TRUE(in_order(text, {"Project Scope", "Tasks:", "{ task }", "Expected Results",
                                "How the project results will be disseminated?", "{ spread }",
                                "Draft expected results and outcomes of the project:", "{ result }",
                                "How the project results will be disseminated?", "{ spread }"}));
    // 1 + 2 + 1 + 1 + 1 + 1 + 3 + 1 + 2 + 2.
    EXPECT_EQ(editor_items("Add a note").size(), 15u);

    const std::vector<std::string> lines = text_lines(preview_text());
    // Returns the n lines after the first line equal to heading. It returns an empty vector when
    // the heading is missing or fewer than n lines follow it, so a shortfall shows up as a
    // mismatch instead of a read past the end.
    auto after = [&](std::string_view heading, std::size_t n) {
        auto at = std::find(lines.begin(), lines.end(), std::string(heading));
        if (at == lines.end() || lines.end() - at <= static_cast<std::ptrdiff_t>(n)) return std::vector<std::string>{};
        return std::vector<std::string>(at + 1, at + 1 + static_cast<std::ptrdiff_t>(n));
    };
    // The third line is already the next section's heading. This shows the idea section previews
    // only the two introductions, with no main idea and no key references.
    EXPECT_EQ(after("Idea", 3), (std::vector<std::string>{"intro", "intro",
                                                          "Project Scope: Objectives and Planned "
                                                          "Activities"}));
    EXPECT_EQ(after("Project Scope: Objectives and Planned Activities", 1), std::vector<std::string>{"task"});
    EXPECT_EQ(after("Expected Results, Impact and Dissemination", 3),
              (std::vector<std::string>{"spread", "result", "spread"}));
    // Budget is the last section drawn, and its final overheads note ends the preview.
    EXPECT_EQ(lines.back(), "over");
    EXPECT_EQ(after("Budget Estimates", 2), (std::vector<std::string>{"over", "over"}));
    EXPECT_EQ(project(), before);
}

// Levels 0 and the maximum lie outside the slider, yet drawing must still work there.
TEST_F(SectionsDispatchTest, LevelsOutsideTheSliderRangeDrawWithoutFault) {
    tick_all_sections();
    show_preview();
    set_level(0);  // only tier 0 entries: none in a fresh project
    EXPECT_EQ(text_lines(editor_text()), std::vector<std::string>{});
    set_level(std::numeric_limits<std::uint64_t>::max());  // the attachments pass too, and draw nothing
    // At the maximum level every entry passes, so the budget still appears, while attachments add
    // no text.
    EXPECT_NE(editor_text().find("Budget Estimates"), std::string::npos);
    EXPECT_EQ(editor_text().find("Attachments"), std::string::npos);
}

}  // namespace
}  // namespace tessarel::testing
