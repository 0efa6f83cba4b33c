/*
 * Checks what the section previews show and how they space it. filled_project gives every built
 * list one ticked and one unticked note. groups() holds each section's expected preview lines at
 * level 4, and all_lines joins them, optionally leaving one section out, so tests can compare the
 * whole preview text against an exact list. Other tests cover unticked sections, level 2,
 * re-ticking a note, the scripting choice and which links open. PreviewSpacesTest instead calls
 * single preview functions in a bare window and measures the vertical gaps between their items.
 */
#include "sections_fixture.h"

#include "sections/idea.h"
#include "sections/key_references.h"
#include "sections/literature.h"
#include "sections/methodology.h"
#include "sections/scripting.h"
#include "sections/section_ui.h"
#include "sections/working_name.h"
#include "glyph_atlas/fonts.h"
#include "ui/zoom.h"

#include <functional>

namespace tessarel::testing {
namespace {

// A ticked note with no hint; off() makes an unticked one whose hint "…" must never reach the
// preview.
Note on(const char* text) { return Note{text, "", true}; }
Note off(const char* text) { return Note{text, "…", false}; }
// For example, pair("main") gives a ticked "main on" and an unticked "main off", so only the "on"
// text may appear in the preview.
Notes pair(const char* name) {
    const std::string t = name;
    return {on((t + " on").c_str()), off((t + " off").c_str())};
}

using Lines = std::vector<std::string>;

struct Group {
    const char* name;
    std::function<bool&(Project&)> visible;
    // Only the ticked notes and titles appear, in the order the preview draws them.
    Lines lines;  // what the section adds to the preview at level 4
};

// A project whose every built list holds a ticked and an unticked note.
Project filled_project() {
    Project p = default_project();
    p.resolution = 4;
    // Two ticked alternative titles, previewed in list order.
    p.working_name = {"Tessarel", {on("first alt"), off("alt off"), on("second alt")}, true};
    // Emptied titles let the default headings show in the expected lines.
    p.idea.title = "";  // the default shows
    p.idea.introduction = pair("introduction");
    p.idea.main_idea = pair("main");
    p.idea.abstract = pair("abstract");
    p.idea.short_description = pair("short");
    p.idea.visible = true;
    p.idea.key_references.title = "";
    p.idea.key_references.visible = true;
    p.idea.key_references.references = {
        Reference{"", "", {}, true},  // an empty title line and no link
        Reference{"Paper B", "https://example.org/b", pair("detail"), true},
        Reference{"Hidden ref", "https://hidden.example", {on("hidden detail")}, false},
    };
    p.scope.title = "";
    p.scope.partner_tasks = pair("partner");
    p.scope.objectives = pair("objectives");
    p.scope.activities = pair("activities");
    p.scope.work_plan = pair("work plan");
    p.scope.tasks = pair("tasks");
    p.scope.visible = true;
    // The filled project starts with the jointly choice, whose sentence appears in the scripting
    // lines.
    p.scripting.choice = ScriptingChoice::Jointly;
    p.scripting.notes = pair("scripting");
    p.scripting.visible = true;
    p.prelim_results.notes = pair("prelim");
    p.prelim_results.visible = true;
    p.methodology.title = "";
    p.methodology.notes = pair("methodology");
    p.methodology.visible = true;
    p.outcomes.results = pair("results");
    p.outcomes.impact = pair("impact");
    p.outcomes.dissemination = pair("dissemination");
    p.outcomes.visible = true;
    p.literature.notes = pair("literature");
    // A ticked reference with no link previews as its title and detail only; the unticked one
    // previews as nothing.
    p.literature.references = {Reference{"Cited C", "", {on("cited detail")}, true},
                               Reference{"Unticked D", "https://d.example", {}, false}};
    p.literature.visible = true;
    p.resources.existing = pair("existing");
    p.resources.additional = pair("additional");
    p.resources.visible = true;
    p.budget.title = "";
    p.budget.personnel = pair("personnel");
    p.budget.facilities = pair("facilities");
    p.budget.materials = pair("materials");
    p.budget.workshops = pair("workshops");
    p.budget.overheads = pair("overheads");
    p.budget.miscellaneous = pair("miscellaneous");
    p.budget.visible = true;
    return p;
}

const std::vector<Group>& groups() {
    // The order matches the preview's order, so concatenating the groups gives the whole expected
    // text.
    static const std::vector<Group> all{
        {"working name",
         [](Project& p) -> bool& { return p.working_name.visible; },
         {"Tessarel", "first alt", "second alt"}},
        {"idea",
         [](Project& p) -> bool& { return p.idea.visible; },
         {"Idea", "introduction on", "main on", "abstract on", "short on", "Key References", "Paper B",
          "https://example.org/b", "detail on"}},
        {"scope",
         [](Project& p) -> bool& { return p.scope.visible; },
         {"Project Scope: Objectives and Planned Activities", "partner on", "objectives on", "activities on",
          "work plan on", "tasks on"}},
        {"scripting",
         [](Project& p) -> bool& { return p.scripting.visible; },
         {"Who Will Write The Project Proposal", "I offer to write the Project Proposal jointly with someone else.",
          "scripting on"}},
        {"preliminary results",
         [](Project& p) -> bool& { return p.prelim_results.visible; },
         {"Preliminary Results", "prelim on"}},
        {"methodology",
         [](Project& p) -> bool& { return p.methodology.visible; },
         {"Research Methodology", "methodology on"}},
        {"outcomes",
         [](Project& p) -> bool& { return p.outcomes.visible; },
         {"Expected Results, Impact and Dissemination", "results on", "impact on", "dissemination on"}},
        {"literature",
         [](Project& p) -> bool& { return p.literature.visible; },
         {"Literature Survey", "literature on", "Cited C", "cited detail"}},
        {"resources",
         [](Project& p) -> bool& { return p.resources.visible; },
         {"Resources", "existing on", "additional on"}},
        {"budget",
         [](Project& p) -> bool& { return p.budget.visible; },
         {"Budget Estimates", "personnel on", "facilities on", "materials on", "workshops on", "overheads on",
          "miscellaneous on"}},
    };
    return all;
}

// With no name given, no group is skipped, so the result is every expected line.
Lines all_lines(const std::string& except = {}) {
    Lines lines;
    for (const Group& g : groups())
        if (g.name != except) lines.insert(lines.end(), g.lines.begin(), g.lines.end());
    return lines;
}

class SectionPreviewsTest : public SectionsTest {
protected:
    SectionPreviewsTest() {
        project() = filled_project();
        show_preview();
    }
};

TEST_F(SectionPreviewsTest, FilledProjectShowsTickedNotesInIndexOrderAndNothingUnticked) {
    const std::string text = preview_text();
    EXPECT_EQ(text_lines(text), all_lines());
    // " off\n" catches any unticked note line, "…" an unticked hint, and "Add a note" an editor
    // control leaking into the preview.
    for (std::string_view absent :
         {" off\n", "Hidden", "hidden", "Unticked D", "d.example", "…", "Add a note", "Abstract:"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    // The hints of unticked notes and the stored empty titles stay as they are.
    Project expected = filled_project();
    expected.timeline = project().timeline;  // today's moment, read when the project was made
    // Drawing the preview must not alter the project: unticked notes keep their hints and empty
    // titles stay empty.
    EXPECT_EQ(project(), expected);
}

TEST_F(SectionPreviewsTest, AnUntickedSectionPreviewsAsNothingWhateverItsNotes) {
    for (const Group& g : groups()) {
        SCOPED_TRACE(g.name);
        // Each section is unticked alone and restored afterwards, so each pass removes exactly one
        // group's lines.
        g.visible(project()) = false;
        driver.run_frames(2);
        EXPECT_EQ(text_lines(preview_text()), all_lines(g.name));
        g.visible(project()) = true;
    }
}

TEST_F(SectionPreviewsTest, UntickedKeyReferencesLeaveTheIdeaAndAnUntickedIdeaHidesThem) {
    project().idea.key_references.visible = false;
    driver.run_frames(2);
    // With key references unticked, the idea's text runs straight from its last note into the
    // scope heading.
    EXPECT_TRUE(in_order(preview_text(), {"short on", "Project Scope"}));
    EXPECT_EQ(preview_text().find("Key References"), std::string::npos);
    EXPECT_EQ(preview_text().find("Paper B"), std::string::npos);

    project().idea.key_references.visible = true;
    project().idea.visible = false;
    driver.run_frames(2);
    // A ticked Key References still disappears when its parent idea is unticked.
    EXPECT_EQ(preview_text().find("Key References"), std::string::npos);
    EXPECT_EQ(preview_text().find("Paper B"), std::string::npos);
}

TEST_F(SectionPreviewsTest, LevelTwoShowsOnlyTheListsOfTierTwoOrLess) {
    set_level(2);
    // At level 2 each list of a higher tier drops out: the idea keeps only introduction and main,
    // the scope only partner, and every section after scripting shows nothing.
    EXPECT_EQ(
        text_lines(preview_text()),
        (Lines{"Tessarel", "first alt", "second alt", "Idea", "introduction on", "main on", "Key References", "Paper B",
               "https://example.org/b", "detail on", "Project Scope: Objectives and Planned Activities", "partner on",
               "Who Will Write The Project Proposal",
               "I offer to write the Project Proposal jointly with someone else.", "scripting on"}));
}

TEST_F(SectionPreviewsTest, ReTickingANoteBringsItBackInPlace) {
    project().methodology.notes = {on("one"), off("two"), on("three")};
    driver.run_frames(2);
    // The trailing newlines make each fragment match only as a whole line.
    EXPECT_TRUE(in_order(preview_text(), {"Research Methodology\n", "one\n", "three\n", "Expected"}));
    EXPECT_EQ(preview_text().find("two"), std::string::npos);
    // Re-ticking the middle note brings it back between "one" and "three", not at the end.
    project().methodology.notes[1].visible = true;
    driver.run_frames(2);
    EXPECT_TRUE(in_order(preview_text(), {"Research Methodology\n", "one\n", "two\n", "three\n", "Expected"}));
}

TEST_F(SectionPreviewsTest, ChoosingAnOptionChangesTheSentenceAndOneRadioStaysSelected) {
    struct Choice {
        const char* radio;
        ScriptingChoice value;
        const char* sentence;
    };
    // Myself is clicked twice, so a click on an already selected radio must keep it selected and
    // leave the sentence as it was.
    const Choice choices[] = {
        {"I suggest another person for writing the Project Proposal", ScriptingChoice::AnotherPerson,
         "I suggest another person for writing the Project Proposal."},
        {"I can write the Project Proposal myself", ScriptingChoice::Myself,
         "I can write the Project Proposal myself."},
        {"I can write the Project Proposal myself", ScriptingChoice::Myself,
         "I can write the Project Proposal myself."},
        {"I offer to write the Project Proposal jointly with someone else", ScriptingChoice::Jointly,
         "I offer to write the Project Proposal jointly with someone else."},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.radio);
        ASSERT_TRUE(click_editor(c.radio));
        EXPECT_EQ(project().scripting.choice, c.value);
        EXPECT_TRUE(in_order(preview_text(), {"Who Will Write The Project Proposal\n", c.sentence, "scripting on"}));
        // The editor text draws a selected radio as "(x)", so exactly one such line means exactly
        // one radio is selected.
        EXPECT_EQ(count_of(editor_text(), "(x) I"), 1u);
        EXPECT_NE(editor_text().find(std::string("(x) ") + c.radio), std::string::npos);
    }
}

TEST_F(SectionPreviewsTest, LinksOpenOnlyWebAddresses) {
    project().idea.key_references.references[1].hyperlink = "https://example.org/b";
    project().literature.references[0].hyperlink = "file:///etc/passwd";
    driver.run_frames(2);
    ASSERT_TRUE(driver.click("https://example.org/b", preview_left_name));
    // The file address is drawn as plain text, not as a clickable item, although its text still
    // appears in the preview.
    EXPECT_FALSE(driver.has("file:///etc/passwd", preview_left_name));  // plain text
    EXPECT_NE(preview_text().find("file:///etc/passwd"), std::string::npos);
    // Only the web address reached the platform's opener.
    EXPECT_EQ(platform.opened_urls, std::vector<std::string>{"https://example.org/b"});
}

// Spaces measured on the previews drawn alone into a window. A space of N
// points comes on top of the toolkit's item spacing between two items.
class PreviewSpacesTest : public ::testing::Test {
protected:
    // The positions a measurement needs from one drawn preview.
    struct Drawn {
        float top = 0.0f;    // the cursor before the preview
        ImRect last;         // the last item it drew
        float after = 0.0f;  // the cursor after it
    };

    // Runs one frame in a 900 by 2000 window at the origin, places a 1 by 1 dummy item, then lets
    // the preview draw. If the cursor starts at y, top becomes y + 1 + ItemSpacing.y, the cursor
    // after the dummy. If the preview draws nothing, last stays the dummy's rectangle.
    Drawn draw(const std::function<void(const SectionUi&)>& preview) {
        Drawn d;
        driver.run_frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
            ImGui::SetNextWindowSize(ImVec2(900.0f, 2000.0f));
            ImGui::Begin("preview");
            const SectionUi ui = section_ui(services);
            d.top = ImGui::GetCursorScreenPos().y;
            ImGui::Dummy(ImVec2(1.0f, 1.0f));  // so "last" is never the window's own
            d.top += 1.0f + ImGui::GetStyle().ItemSpacing.y;
            preview(ui);
            d.last = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
            d.after = ImGui::GetCursorScreenPos().y;
            ImGui::End();
        });
        return d;
    }

    // Read from the driver's live context, so it is the spacing the frames were drawn with.
    float spacing() const { return driver.context()->Style.ItemSpacing.y; }

    PlatformServices services;
    Driver driver;
};

TEST_F(PreviewSpacesTest, HeadingAfter14PointsAndEachNoteAfter10) {
    struct Case {
        const char* name;
        std::function<void(const SectionUi&, const Notes&)> preview;
        // Measured from top to the heading's top edge.
        float heading_space;  // from the cursor where the preview begins
        float note_space;     // beyond the toolkit's item spacing
    };
    const Case cases[] = {
        {"methodology",
         [](const SectionUi& ui, const Notes& n) {
             preview_methodology(Methodology{"M", n, true}, ui);
         },
         pt(14.0f), pt(10.0f)},
        {"idea",
         [](const SectionUi& ui, const Notes& n) {
             Idea idea = default_idea();
             idea.introduction = n;
             idea.visible = true;
             preview_idea(idea, ui, 1);
         },
         pt(14.0f), pt(10.0f)},
        {"literature notes",
         [](const SectionUi& ui, const Notes& n) {
             preview_literature(Literature{"L", n, {}, true}, ui);
         },
         pt(14.0f), pt(10.0f)},
        // The working name: no space above the heading, none before its notes.
        {"working name",
         [](const SectionUi& ui, const Notes& n) {
             preview_working_name(ProjectTitle{"W", n, true}, ui);
         },
         0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With only an unticked note, the heading is the last item drawn, so its position and
        // height can be measured.
        const Drawn heading = draw([&](const SectionUi& ui) { c.preview(ui, {off("hidden")}); });
        EXPECT_NEAR(heading.last.Min.y - heading.top, c.heading_space, 1.0f);
        EXPECT_NEAR(heading.last.GetHeight(), font(FontRole::Heading)->FontSize, 1.0f);
        const Drawn one = draw([&](const SectionUi& ui) { c.preview(ui, {off("hidden"), on("shown")}); });
        // Each shown note sits this far below the item before it; the unticked note in front adds
        // nothing.
        const float gap = spacing() + c.note_space;
        EXPECT_NEAR(one.last.Min.y - heading.last.Max.y, gap, 1.0f);
        // "shown" lands where it did in the previous draw, so the gap measured from it to "again"
        // is the gap between two shown notes with a hidden one between them.
        const Drawn two = draw([&](const SectionUi& ui) { c.preview(ui, {on("shown"), off("hidden"), on("again")}); });
        EXPECT_NEAR(two.last.Min.y - one.last.Max.y, gap, 1.0f);
    }
}

TEST_F(PreviewSpacesTest, ScriptingSentenceAfter10Points) {
    const Drawn d = draw([](const SectionUi& ui) {
        preview_scripting(Scripting{"S", ScriptingChoice::Myself, {}, true}, ui);
    });
    const float heading = font(FontRole::Heading)->FontSize;
    // With no notes, the last item is the sentence: 14 points, then the heading, then item spacing
    // plus 10 points.
    EXPECT_NEAR(d.last.Min.y - d.top, pt(14.0f) + heading + spacing() + pt(10.0f), 1.0f);
}

TEST_F(PreviewSpacesTest, ReferenceBlockTitleAfter10PointsLinkAndDetailsRightBelow) {
    const float heading = font(FontRole::Heading)->FontSize;
    const float title_size = font(FontRole::Size14)->FontSize;
    auto refs = [](Reference r) { return References{"K", {std::move(r)}, true}; };

    // An empty title still takes its line of size 14.
    const Drawn empty = draw([&](const SectionUi& ui) {
        preview_key_references(refs(Reference{"", "", {}, true}), ui);
    });
    // Even an empty title sits in its 10-point place below the heading, with the height of the
    // size-14 font.
    EXPECT_NEAR(empty.last.Min.y - empty.top, pt(14.0f) + heading + spacing() + pt(10.0f), 1.0f);
    EXPECT_NEAR(empty.last.GetHeight(), title_size, 1.0f);

    const Drawn link = draw([&](const SectionUi& ui) {
        preview_key_references(refs(Reference{"T", "https://a.example", {}, true}), ui);
    });
    // The link follows the title after only the item spacing, with no extra points.
    EXPECT_NEAR(link.last.Min.y - empty.last.Max.y, spacing(), 1.0f);

    const Drawn detail = draw([&](const SectionUi& ui) {
        preview_key_references(refs(Reference{"T", "", {off("x"), on("d")}, true}), ui);
    });
    // The unticked detail "x" takes no space, so the ticked "d" sits right below the title.
    EXPECT_NEAR(detail.last.Min.y - empty.last.Max.y, spacing(), 1.0f);
}

TEST_F(PreviewSpacesTest, LiteratureAddsOneSpaceWhenItHasReferencesTickedOrNot) {
    const Notes notes{on("n")};
    const Drawn none = draw([&](const SectionUi& ui) { preview_literature(Literature{"L", notes, {}, true}, ui); });
    const Drawn unticked = draw([&](const SectionUi& ui) {
        preview_literature(Literature{"L", notes, {Reference{"R", "", {}, false}}, true}, ui);
    });
    // A reference adds 10 points after the notes even when it is unticked and draws nothing.
    EXPECT_NEAR(unticked.after - none.after, pt(10.0f), 1.0f);
    const Drawn ticked = draw([&](const SectionUi& ui) {
        preview_literature(Literature{"L", notes, {Reference{"R", "", {}, true}}, true}, ui);
    });
    // The list's space, then the reference block's own.
    EXPECT_NEAR(ticked.last.Min.y - none.last.Max.y, spacing() + pt(10.0f) + pt(10.0f), 1.0f);
    // Unticked previews draw nothing, not even a space.
    const Drawn hidden = draw([&](const SectionUi& ui) { preview_literature(Literature{"L", notes, {}, false}, ui); });
    // An unticked section leaves the cursor where the preview began.
    EXPECT_NEAR(hidden.after, hidden.top, 0.5f);
}

}  // namespace
}  // namespace tessarel::testing
