// The undo histories of the fields in the editor: each text edited in a run
// (a note, an item's name, a snapshot's name) keeps one history, whatever is
// clicked or edited in between and wherever the text moves: its note or item
// moved, one above it deleted, its list grown, the list drawn twice. A
// history never goes to another text, though it holds the same letters: a
// project opened, restored or new, a note added in place of a deleted one.
// The single-line fields share the note fields' history and keep the caret
// in view sideways; after a paste the editor column scrolls to the caret.

#include "sections_fixture.h"

#include "app/file_threads.h"
#include "app/snapshots.h"
#include "model/defaults.h"
#include "text_field/field_store.h"
#include "text_field/wrapped_field.h"

#include <imgui_internal.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

class FieldHistoriesTest : public SectionsTest {
protected:
    FieldHistoriesTest() {
        without_dated_sections();
        set_notes({"", "", ""});
    }

    void set_notes(const std::vector<std::string>& texts) {
        Notes notes;
        for (const std::string& t : texts) notes.push_back(Note{t, "…", true});
        project().idea.introduction = notes;
        driver.run_frames(2);
    }

    std::string note(std::size_t k) { return project().idea.introduction.at(k).note; }

    const ItemRecord* note_field(std::size_t k) const { return editor_item("##note", k); }

    // A click into a field, then a pause: the next click is no double click.
    void click_field(const ItemRecord* field) {
        ASSERT_NE(field, nullptr);
        driver.click_at(ImVec2(field->rect.Min.x + 20.0f, field->rect.Min.y + 8.0f));
        driver.run_frames(30);
    }
    void click_note(std::size_t k) { click_field(note_field(k)); }

    void type_at_end(const ItemRecord* field, std::string_view typed) {
        click_field(field);
        driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
        driver.type(typed);
    }

    // A control of the row of note k ("##tick", "⬆", "🗑").
    bool click_row_control(std::size_t k, std::string_view label) {
        const ItemRecord* field = note_field(k);
        const ItemRecord* control = field ? beside(label, field->rect) : nullptr;
        if (!control) return false;
        driver.click_at(control->rect.GetCenter());
        driver.run_frames(30);
        return true;
    }

    void undo() { driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl); }
    void redo() { driver.press_key(ImGuiKey_Y, ImGuiMod_Ctrl); }

    const ItemRecord* working_name_field() const { return editor_item("##working_name"); }

    // The window the editor column scrolls in: the central panel's child, not the column inside it.
    ImGuiWindow* editor_column() const { return driver.child_window("##editor_scroll"); }

    // Where the field being edited shows its caret (its IME place) in the last frame.
    ImVec2 caret_on_screen() const { return driver.context()->PlatformImeData.InputPos; }
};

// After anything done elsewhere, the first note's Ctrl+Z takes back its own
// last word, and only that.
TEST_F(FieldHistoriesTest, AFieldsHistoryGoesOnAfterOtherFieldsClicksMenusAndTab) {
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        bool click_back = true;  // false: the field is edited again without a click
    };
    const std::vector<Case> cases = {
        {"another note edited", [this] { type_at_end(note_field(1), " other"); }},
        {"a single-line field edited", [this] { type_at_end(working_name_field(), " name"); }},
        {"its own tick box", [this] { ASSERT_TRUE(click_row_control(0, "##tick")); }},
        {"the up button of another row", [this] { ASSERT_TRUE(click_row_control(2, "⬆")); }},
        {"the delete button of another row", [this] { ASSERT_TRUE(click_row_control(2, "🗑")); }},
        {"a menu",
         [this] {
             open_menu("View");
             ASSERT_TRUE(menu_open());
             driver.press_key(ImGuiKey_Escape);
         }},
        {"Tab and Shift+Tab",
         [this] {
             driver.press_key(ImGuiKey_Tab);
             driver.type("*");
             driver.press_key(ImGuiKey_Tab, ImGuiMod_Shift);
             driver.run_frame();
         },
         false},
        {"Escape", [this] { driver.press_key(ImGuiKey_Escape); }},
    };
    for (const Case& c : cases) {
        set_notes({"one", "two", "three"});
        type_at_end(note_field(0), " first second");
        ASSERT_EQ(note(0), "one first second") << c.name;
        c.meanwhile();
        const std::vector<Note> others(project().idea.introduction.begin() + 1, project().idea.introduction.end());
        if (c.click_back) click_note(0);
        undo();
        EXPECT_EQ(note(0), "one first ") << c.name;
        undo();
        EXPECT_EQ(note(0), "one ") << c.name;  // the blank typed first is a step of its own
        redo();
        EXPECT_EQ(note(0), "one first ") << c.name;
        for (std::size_t k = 0; k < others.size(); ++k)
            EXPECT_EQ(note(k + 1), others[k].note) << c.name << ": note " << k + 1;
        driver.press_key(ImGuiKey_Escape);
    }
}

// Each field has a history of its own: undo in one never reaches another.
TEST_F(FieldHistoriesTest, EachFieldUndoesOnlyItsOwnChanges) {
    set_notes({"a", "b"});
    type_at_end(note_field(0), " one");
    type_at_end(working_name_field(), "Name");
    type_at_end(note_field(1), " two");
    click_note(0);
    undo();
    undo();
    undo();
    EXPECT_EQ(note(0), "a");
    EXPECT_EQ(note(1), "b two");
    EXPECT_EQ(project().working_name.title, "Name");
    click_field(working_name_field());
    undo();
    EXPECT_EQ(project().working_name.title, "");
    EXPECT_EQ(note(1), "b two");
}

// Texts replaced from outside take no history of the texts before them, even
// where the new text is the very text a history ends in: undo then changes
// nothing.
TEST_F(FieldHistoriesTest, AHistoryIsDroppedWhenItsTextIsChangedFromOutside) {
    // Leaves note k with text that ends its history: " x" typed, then taken away.
    const auto history_ending_in_same_text = [this](std::size_t k) {
        type_at_end(note_field(k), " x");
        driver.press_key(ImGuiKey_Backspace);
        driver.press_key(ImGuiKey_Backspace);
        driver.press_key(ImGuiKey_Escape);
    };
    struct Case {
        const char* name;
        std::vector<std::string> notes;
        std::size_t edited;  // the note whose history is made
        std::function<void()> from_outside;
        std::vector<std::string> expected;  // the notes after Ctrl+Z in each note
    };
    const std::vector<Case> cases = {
        {"a file opened",
         {"same"},
         0,
         [this] {
             Project opened = default_project();
             opened.idea.introduction = {Note{"same", "", true}};
             editor().open_requested = true;
             ASSERT_TRUE(editor().loaded_tx.send(project_file_bytes(opened)));
             driver.run_frames(3);
         },
         {"same"}},
        {"a snapshot restored",
         {"same"},
         0,
         [this] {
             make_snapshot(editor(), LocalDateTime{2026, 12, 14, 9, 30, 0});
             restore_top_snapshot();
         },
         {"same"}},
        {"a note deleted and another added in its place",
         {"first", "same"},
         1,
         [this] {
             ASSERT_TRUE(click_row_control(1, "🗑"));
             project().idea.introduction.push_back(Note{"same", "…", true});
             driver.run_frames(2);
         },
         {"first", "same"}},
    };
    const std::vector<Segment> index_list = project().idea.index_list;
    for (const Case& c : cases) {
        project().idea.index_list = index_list;
        set_notes(c.notes);
        history_ending_in_same_text(c.edited);
        ASSERT_EQ(note(c.edited), c.notes[c.edited]) << c.name;
        c.from_outside();
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            click_note(k);
            undo();
            driver.press_key(ImGuiKey_Escape);
        }
        ASSERT_EQ(project().idea.introduction.size(), c.expected.size()) << c.name;
        for (std::size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_EQ(note(k), c.expected[k]) << c.name << ", note " << k;
    }
}

// Contents that are no project replace nothing: the field being edited and
// the fields edited before it keep their histories.
TEST_F(FieldHistoriesTest, AnOpenedFileThatCannotBeReadKeepsEveryHistory) {
    set_notes({"one", "two"});
    type_at_end(note_field(0), " first");
    type_at_end(note_field(1), " second");
    editor().open_requested = true;
    ASSERT_TRUE(editor().loaded_tx.send(Bytes{'h', 'e', 'l', 'l', 'o'}));
    driver.run_frames(3);
    {
        std::lock_guard lock(platform.mutex);
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].title, "Parser Error");
    }
    ASSERT_EQ(note(1), "two second");
    undo();  // still in the field being edited
    EXPECT_EQ(note(1), "two ");
    driver.press_key(ImGuiKey_Escape);
    click_note(0);
    undo();
    EXPECT_EQ(note(0), "one ");
    EXPECT_EQ(note(1), "two ");
}

// A note's history follows it: after the note above it is deleted, after it
// or the note above it moves, and a note below a pair that swapped keeps its
// own. A list whose index list names it twice is drawn in two copies, and a
// note then has one history in both: each undo in either copy takes back one
// more word of it.
TEST_F(FieldHistoriesTest, ANotesHistoryFollowsItWhereverItsListMovesIt) {
    struct Case {
        const char* name;
        std::size_t edited;  // the note whose history is made
        std::function<void(std::size_t copies)> change;
        std::vector<std::string> after;  // the notes after the change, before any undo
    };
    // The first copy's rows come first: its controls move the notes.
    const std::vector<Case> cases = {
        {"the note above deleted",
         1,
         [&](std::size_t) { ASSERT_TRUE(click_row_control(0, "🗑")); },
         {"beta typed words", "gamma"}},
        {"moved up",
         1,
         [&](std::size_t) { ASSERT_TRUE(click_row_control(1, "⬆")); },
         {"beta typed words", "alpha", "gamma"}},
        {"the note below moved up",
         0,
         [&](std::size_t) { ASSERT_TRUE(click_row_control(1, "⬆")); },
         {"beta", "alpha typed words", "gamma"}},
        {"below the pair that swapped",
         2,
         [&](std::size_t) { ASSERT_TRUE(click_row_control(1, "⬆")); },
         {"beta", "alpha", "gamma typed words"}},
    };
    const std::vector<Segment> index_list = project().idea.index_list;
    for (const std::size_t copies : {1u, 2u}) {
        for (const Case& c : cases) {
            const std::string name = std::string(c.name) + (copies == 2 ? ", list drawn twice" : "");
            project().idea.index_list = index_list;
            if (copies == 2)
                project().idea.index_list.push_back(Segment{SegmentVariety::idea(IdeaPart::Introduction), 1});
            set_notes({"alpha", "beta", "gamma"});
            ASSERT_EQ(editor_items("##note").size(), copies * 3) << name;
            // Made in the last copy, changed through the first.
            type_at_end(note_field((copies - 1) * 3 + c.edited), " typed words");
            driver.press_key(ImGuiKey_Escape);
            c.change(copies);
            std::vector<std::string> notes;
            for (const Note& n : project().idea.introduction) notes.push_back(n.note);
            ASSERT_EQ(notes, c.after) << name;
            for (std::size_t k = 0; k < copies * c.after.size(); ++k) {
                click_note(k);
                undo();
                driver.press_key(ImGuiKey_Escape);
            }
            for (std::size_t k = 0; k < c.after.size(); ++k) {
                std::string expected = c.after[k];
                const std::size_t typed_at = expected.find(" typed words");
                if (typed_at != std::string::npos) expected.resize(typed_at + (copies == 1 ? 7 : 1));
                EXPECT_EQ(note(k), expected) << name << ", note " << k;
            }
        }
    }
    project().idea.index_list = index_list;
}

// Lists move in memory when they grow: a participant added moves every
// participant's name and lists, a note added moves the notes of its list.
// Their fields' histories stay with them: the first participant's when the
// second is added, the second's when the third is.
TEST_F(FieldHistoriesTest, AHistoryOutlivesItsListMovingInMemory) {
    project() = default_project();
    Participant first;
    first.index_list = default_participant_index_list();
    first.name = "Lead";
    first.contribution = {Note{"start", "…", true}};
    project().team.participants = {first};
    project().team.participants.shrink_to_fit();
    set_level(3);
    ASSERT_EQ(editor_items("##note").size(), 1u);
    ASSERT_EQ(editor_items("##name").size(), 1u);
    type_at_end(editor_item("##name"), " Lab");
    type_at_end(note_field(0), " typed words");
    const Notes* before = &project().team.participants[0].contribution;
    std::vector<ItemRecord> pluses;  // copies: hovering runs frames, which log the items anew
    for (const ItemRecord* plus : editor_items("+")) pluses.push_back(*plus);
    const ItemRecord* add_member = nullptr;
    for (const ItemRecord& plus : pluses)
        if (tooltip_of(&plus) == "Add a member") add_member = &plus;
    ASSERT_NE(add_member, nullptr);
    driver.click_at(add_member->rect.GetCenter());
    driver.run_frames(2);
    ASSERT_EQ(project().team.participants.size(), 2u);
    ASSERT_NE(&project().team.participants[0].contribution, before);
    click_note(0);
    undo();
    EXPECT_EQ(project().team.participants[0].contribution[0].note, "start typed ");
    click_field(editor_item("##name"));
    undo();
    EXPECT_EQ(project().team.participants[0].name, "Lead ");

    const Note* notes_before = project().team.participants[0].contribution.data();
    const ItemRecord* add_note = nullptr;  // the first under the note
    for (const ItemRecord* button : editor_items("Add a note"))
        if (!add_note && button->rect.Min.y > note_field(0)->rect.Max.y) add_note = button;
    ASSERT_NE(add_note, nullptr);
    driver.click_at(add_note->rect.GetCenter());
    driver.run_frames(2);
    ASSERT_EQ(project().team.participants[0].contribution.size(), 2u);
    ASSERT_NE(project().team.participants[0].contribution.data(), notes_before);
    click_note(0);
    undo();
    EXPECT_EQ(project().team.participants[0].contribution[0].note, "start ");

    ASSERT_EQ(editor_items("##name").size(), 2u);
    type_at_end(editor_item("##name", 1), "Second Lab");
    driver.press_key(ImGuiKey_Escape);
    const Participant* participants_before = project().team.participants.data();
    driver.click_at(add_member->rect.GetCenter());
    driver.run_frames(2);
    ASSERT_EQ(project().team.participants.size(), 3u);
    ASSERT_NE(project().team.participants.data(), participants_before);
    click_field(editor_item("##name", 1));
    undo();
    EXPECT_EQ(project().team.participants[1].name, "Second ");
}

// One field at one place, with the same identifiers, showing the text of
// another record takes no history of the first one's, though that history
// ends in the text it shows; shown again, the first text's history goes on.
TEST(FieldHistoryKeys, AFieldShowingAnotherRecordsTextTakesNoHistoryOfTheFirst) {
    Driver driver;
    Note first{"same", "", true};
    Note second{"same", "", true};
    Note* shown = &first;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(900.0f, 700.0f));
        ImGui::Begin("field", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        const TextOwner owner(shown->id.value());
        wrapped_field("##note", shown->note, "", 600.0f, 4.0f, 0.0f, nullptr);
        ImGui::End();
    };
    driver.run_frame();
    const auto click_into = [&] {
        ASSERT_TRUE(driver.click("##note"));
        driver.run_frames(30);
    };
    click_into();
    driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    driver.type(" x");
    driver.press_key(ImGuiKey_Backspace);
    driver.press_key(ImGuiKey_Backspace);
    driver.press_key(ImGuiKey_Escape);
    ASSERT_EQ(first.note, "same");
    shown = &second;
    driver.run_frames(2);
    click_into();
    driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
    EXPECT_EQ(second.note, "same");
    EXPECT_EQ(first.note, "same");
    driver.press_key(ImGuiKey_Escape);
    shown = &first;
    driver.run_frames(2);
    click_into();
    driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
    EXPECT_EQ(first.note, "same ");  // the last Backspace taken back
    EXPECT_EQ(second.note, "same");
}

// The entries of participants, funding programmes and references are rows of
// their lists as notes are: their fields' histories follow their items.
class ItemHistoriesTest : public SectionsTest {
protected:
    // One kind of item list, read and written through the names of its items.
    struct Kind {
        const char* name;
        VarietyKind section;
        const char* field;  // the label of each entry's name field
        bool fixed_first;   // the first entry can be neither moved nor deleted
        std::function<void(Project&, const std::vector<std::string>&)> fill;
        std::function<void(Project&, const std::string&)> append;
        std::function<std::vector<std::string>(Project&)> names;
        // Gives every item one note of this text in a list of its own.
        std::function<void(Project&, const std::string&)> give_notes;
        // The text of each item's first note in that list.
        std::function<std::vector<std::string>(Project&)> note_texts;
    };

    template <class Item>
    static Kind kind_of(const char* name, VarietyKind section, const char* field, bool fixed_first,
                        std::vector<Item>& (*list)(Project&), std::string Item::*item_name, Notes Item::*item_notes,
                        Item blank) {
        Kind kind{name, section, field, fixed_first, {}, {}, {}, {}, {}};
        kind.fill = [=](Project& p, const std::vector<std::string>& names) {
            std::vector<Item>& items = list(p);
            items.assign(names.size(), blank);
            items.reserve(names.size() + 1);  // an item appended stays in this memory
            for (std::size_t k = 0; k < names.size(); ++k) items[k].*item_name = names[k];
        };
        kind.append = [=](Project& p, const std::string& n) {
            Item item = blank;
            item.*item_name = n;
            list(p).push_back(item);
        };
        kind.names = [=](Project& p) {
            std::vector<std::string> out;
            for (const Item& item : list(p)) out.push_back(item.*item_name);
            return out;
        };
        kind.give_notes = [=](Project& p, const std::string& text) {
            for (Item& item : list(p)) item.*item_notes = {Note{text, "…", true}};
        };
        kind.note_texts = [=](Project& p) {
            std::vector<std::string> out;
            for (const Item& item : list(p))
                out.push_back((item.*item_notes).empty() ? "" : (item.*item_notes)[0].note);
            return out;
        };
        return kind;
    }

    static std::vector<Kind> kinds() {
        Participant member;
        member.index_list = default_participant_index_list();
        return {
            kind_of<Participant>(
                "participants", VarietyKind::Team, "##name", true,
                [](Project& p) -> std::vector<Participant>& { return p.team.participants; }, &Participant::name,
                &Participant::contribution, member),
            kind_of<Programme>(
                "funding programmes", VarietyKind::Funding, "##name", false,
                [](Project& p) -> std::vector<Programme>& { return p.funding.programmes; }, &Programme::title,
                &Programme::annotation, Programme{}),
            kind_of<Reference>(
                "cited papers", VarietyKind::Literature, "##title", false,
                [](Project& p) -> std::vector<Reference>& { return p.literature.references; }, &Reference::title,
                &Reference::source_details, Reference{}),
        };
    }

    // Only the kind's section (copies times), its list holding items of these names.
    void show(const Kind& kind, const std::vector<std::string>& names, std::size_t copies = 1) {
        project() = default_project();
        project().index_list.assign(copies, Segment{SegmentVariety::section(kind.section), 1});
        project().resolution = 4;
        kind.fill(project(), names);
        driver.run_frames(3);
    }

    // A control right of the name field of entry k.
    bool click_in_row(const Kind& kind, std::size_t k, std::string_view label) {
        const ItemRecord* field = editor_item(kind.field, k);
        const ItemRecord* control = field ? beside(label, field->rect, true) : nullptr;
        if (!control) return false;
        driver.click_at(control->rect.GetCenter());
        driver.run_frames(30);
        return true;
    }

    void click_field(const ItemRecord* field) {
        ASSERT_NE(field, nullptr);
        driver.click_at(ImVec2(field->rect.Min.x + 10.0f, field->rect.GetCenter().y));
        driver.run_frames(30);
    }
};

// An item's name keeps its history when the item moves up or the one above
// it goes; an item added where one was deleted, of the same name, takes none.
TEST_F(ItemHistoriesTest, AnItemsFieldsHistoriesFollowIt) {
    for (const Kind& kind : kinds()) {
        const std::vector<std::string> lead(kind.fixed_first ? 1 : 0, "Lead");
        const auto after_lead = [&](std::vector<std::string> rest) {
            rest.insert(rest.begin(), lead.begin(), lead.end());
            return rest;
        };
        const std::size_t edited = lead.size() + 1;  // the entry whose name gets a history
        struct Case {
            const char* name;
            std::function<void()> change;
            std::vector<std::string> undone;  // the names after a Ctrl+Z in each entry
        };
        const std::vector<Case> cases = {
            {"moved up", [&] { ASSERT_TRUE(click_in_row(kind, edited, "⬆")); }, after_lead({"second typed ", "first"})},
            {"the one above deleted", [&] { ASSERT_TRUE(click_in_row(kind, edited - 1, "🗑")); },
             after_lead({"second typed "})},
            {"deleted, another of its name added",
             [&] {
                 ASSERT_TRUE(click_in_row(kind, edited, "🗑"));
                 kind.append(project(), "second typed words");
                 driver.run_frames(2);
             },
             after_lead({"first", "second typed words"})},
        };
        for (const Case& c : cases) {
            const std::string name = std::string(kind.name) + ", " + c.name;
            show(kind, after_lead({"first", "second"}));
            click_field(editor_item(kind.field, edited));
            driver.press_key(ImGuiKey_End);
            driver.type(" typed words");
            driver.press_key(ImGuiKey_Escape);
            ASSERT_EQ(kind.names(project()), after_lead({"first", "second typed words"})) << name;
            c.change();
            const std::size_t count = kind.names(project()).size();
            ASSERT_EQ(count, c.undone.size()) << name;
            for (std::size_t k = 0; k < count; ++k) {
                click_field(editor_item(kind.field, k));
                driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
                driver.press_key(ImGuiKey_Escape);
            }
            EXPECT_EQ(kind.names(project()), c.undone) << name;
        }
    }
}

// A list drawn twice: the notes of an item moved up, or moved up by a
// deletion above it, through the first copy keep the histories made in the
// second.
TEST_F(ItemHistoriesTest, AnItemsNotesKeepTheirHistoriesInEveryCopyOfItsList) {
    for (const Kind& kind : kinds()) {
        const std::size_t first = kind.fixed_first ? 1 : 0;  // the first entry that can move
        struct Case {
            const char* name;
            std::size_t clicked;  // the entry whose control is clicked in the first copy
            const char* control;
        };
        const std::vector<Case> cases = {{"moved up", first + 1, "⬆"}, {"the one above deleted", first, "🗑"}};
        for (const Case& c : cases) {
            const std::string name = std::string(kind.name) + ", " + c.name;
            const std::vector<std::string> names(first + 2, "item");
            show(kind, names, 2);
            kind.give_notes(project(), "same");
            driver.run_frames(2);
            ASSERT_EQ(editor_items("##note").size(), 2 * names.size()) << name;
            // The note of the last entry, in the second copy.
            click_field(editor_item("##note", names.size() + first + 1));
            driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
            driver.type(" typed words");
            driver.press_key(ImGuiKey_Escape);
            ASSERT_TRUE(click_in_row(kind, c.clicked, c.control)) << name;
            const std::size_t count = kind.names(project()).size();
            // The entry's note now one row up, in the second copy.
            click_field(editor_item("##note", count + first));
            driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
            driver.press_key(ImGuiKey_Escape);
            std::vector<std::string> expected(count, "same");
            expected[first] = "same typed ";
            EXPECT_EQ(kind.note_texts(project()), expected) << name;
        }
    }
}

// Snapshot names are rows too: a name moved up, or moved by a deletion below
// it, keeps its field's history.
TEST_F(FieldHistoriesTest, ASnapshotNamesHistoryFollowsItsSnapshot) {
    struct Case {
        const char* name;
        std::vector<std::string> records;  // of the snapshots, oldest first
        std::size_t edited;                // the snapshot whose name gets a history
        const char* control;               // clicked in the row of the oldest snapshot
        std::vector<std::string> undone;   // the names after a Ctrl+Z in each row
    };
    const std::vector<Case> cases = {
        {"moved up", {"first", "second"}, 0, "⬆", {"second", "first typed "}},
        {"the one below deleted", {"first", "second", "third"}, 1, "🗑", {"second typed ", "third"}},
    };
    for (const Case& c : cases) {
        editor().snapshots.clear();
        for (std::size_t k = 0; k < c.records.size(); ++k) {
            make_snapshot(editor(), LocalDateTime{2026, 12, 14, 9, 30, static_cast<std::uint32_t>(k)});
            editor().snapshots.back().record = c.records[k];
        }
        open_menu("File");
        open_submenu("Snapshots");
        // Drawn newest first: row j is snapshot n - 1 - j.
        const auto row = [&](std::string_view label, std::size_t snapshot) -> const ItemRecord* {
            const auto all = driver.find_all(label, "##Menu");
            return snapshot < all.size() ? all[all.size() - 1 - snapshot] : nullptr;
        };
        const auto click = [&](const ItemRecord* item) {
            ASSERT_NE(item, nullptr) << c.name;
            driver.click_at(item->rect.GetCenter());
            driver.run_frames(30);
        };
        click(row("##name", c.edited));
        driver.press_key(ImGuiKey_End);
        driver.type(" typed words");
        ASSERT_EQ(editor().snapshots[c.edited].record, c.records[c.edited] + " typed words") << c.name;
        click(row(c.control, 0));
        ASSERT_TRUE(menu_open()) << c.name;
        ASSERT_EQ(editor().snapshots.size(), c.undone.size()) << c.name;
        for (std::size_t k = 0; k < c.undone.size(); ++k) {
            click(row("##name", k));
            undo();
        }
        std::vector<std::string> names;
        for (const Project& snapshot : editor().snapshots) names.push_back(snapshot.record);
        EXPECT_EQ(names, c.undone) << c.name;
        for (int i = 0; i < 3 && menu_open(); ++i) driver.press_key(ImGuiKey_Escape);
        ASSERT_FALSE(menu_open());
    }
}

// "New" replaces the project: the working name's history, though it ends in
// the same empty text, does nothing to the new project's.
TEST_F(FieldHistoriesTest, UndoAfterNewDoesNothingToTheNewProject) {
    type_at_end(working_name_field(), "Alpha");
    driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_Backspace);
    ASSERT_EQ(project().working_name.title, "");
    open_menu("File");
    ASSERT_TRUE(driver.click("New", "##Menu"));
    driver.run_frames(3);
    click_field(working_name_field());
    for (int i = 0; i < 2; ++i) {
        undo();
        EXPECT_EQ(project().working_name.title, "") << "undo " << i + 1;
    }
}

// Single-line fields: Enter ends the edit and keeps the text; Tab moves on
// and chooses all of the next field; pasted line breaks become blanks; every
// byte stays.
TEST_F(FieldHistoriesTest, SingleLineFieldsEndOnEnterMoveOnTabAndKeepEveryByte) {
    type_at_end(working_name_field(), "Alpha Beta");
    driver.press_key(ImGuiKey_Enter);
    EXPECT_EQ(driver.context()->ActiveId, 0u);
    driver.type("x");
    EXPECT_EQ(project().working_name.title, "Alpha Beta");

    editor().edit_section_titles = true;
    project().idea.title = "Idea title";
    driver.run_frames(2);
    type_at_end(working_name_field(), " Gamma");
    driver.press_key(ImGuiKey_Tab);
    driver.type("New");  // the idea's rename field, chosen whole
    EXPECT_EQ(project().idea.title, "New");
    driver.press_key(ImGuiKey_Tab, ImGuiMod_Shift);
    driver.run_frame();
    undo();
    EXPECT_EQ(project().working_name.title, "Alpha Beta ");
    EXPECT_EQ(project().idea.title, "New");

    driver.clipboard = "line one\r\nline two\nthree\rfour";
    driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
    EXPECT_EQ(project().working_name.title, "line one line two three four");

    driver.press_key(ImGuiKey_Escape);
    const std::string stored("head\0tail", 9);
    project().working_name.title = stored;
    driver.run_frames(2);
    type_at_end(working_name_field(), "!");
    driver.press_key(ImGuiKey_Home);
    driver.type("x");
    EXPECT_EQ(project().working_name.title, "x" + stored + "!");
}

TEST_F(FieldHistoriesTest, TheSingleLineHintShowsOnlyWhileTheTextIsEmpty) {
    const std::string hint = "{ Give this project a descriptive working name }";
    EXPECT_NE(editor_text().find(hint), std::string::npos);
    type_at_end(working_name_field(), "W");
    EXPECT_EQ(editor_text().find(hint), std::string::npos);
    EXPECT_NE(editor_text().find("{ W }"), std::string::npos);
    driver.press_key(ImGuiKey_Backspace);
    EXPECT_NE(editor_text().find(hint), std::string::npos);
}

// A single line longer than its field scrolls sideways: the caret stays
// inside the field as it goes to either end and as text is typed or pasted.
TEST_F(FieldHistoriesTest, TheCaretOfALongSingleLineStaysInsideItsField) {
    std::string long_name;
    for (int i = 0; i < 60; ++i) long_name += "Hedgerow" + std::to_string(i) + " ";
    project().working_name.title = long_name;
    driver.run_frames(2);
    const ImRect frame = working_name_field()->rect;
    ASSERT_GT(ImGui::CalcTextSize(long_name.c_str()).x, 3.0f * frame.GetWidth());
    const auto inside = [&] {
        const float x = caret_on_screen().x;
        return x >= frame.Min.x && x <= frame.Max.x;
    };
    click_field(working_name_field());
    EXPECT_TRUE(inside());
    driver.press_key(ImGuiKey_End);
    EXPECT_TRUE(inside()) << caret_on_screen().x << " outside " << frame.Min.x << ".." << frame.Max.x;
    for (int i = 0; i < 30; ++i) {
        driver.type("z");
        EXPECT_TRUE(inside()) << "after " << i + 1 << " typed";
    }
    driver.press_key(ImGuiKey_Home);
    EXPECT_NEAR(caret_on_screen().x, frame.Min.x + ImGui::GetStyle().FramePadding.x - 1.0f, 1.0f);
    driver.clipboard = long_name;
    driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
    EXPECT_TRUE(inside());
    EXPECT_EQ(project().working_name.title, long_name + long_name + std::string(30, 'z'));
}

// A 64 KB paste at the end of a note, with Ctrl+V held down: in the frame
// after the paste the editor column has scrolled so that the caret shows.
// Where the paste is what makes the column scroll at all, the scroll bar that
// comes narrows the column and moves the rows: the caret shows a frame later.
TEST_F(FieldHistoriesTest, AfterALargePasteTheCaretIsInViewInTheNextFrame) {
    driver.set_display_size(ImVec2(1280.0f, 600.0f));
    std::string pasted;
    for (int i = 0; pasted.size() < (64u << 10); ++i) pasted += "wrens " + std::to_string(i) + " sing in winter ";
    const auto caret_in_view = [&] {
        const ImGuiWindow* column = editor_column();
        if (!column) return false;
        const ImVec2 caret = caret_on_screen();
        const float row = driver.context()->PlatformImeData.InputLineHeight;
        return caret.y >= column->InnerRect.Min.y && caret.y + row <= column->InnerRect.Max.y;
    };
    struct Case {
        const char* name;
        std::vector<std::string> notes;  // the paste goes at the end of the first one
        int frames_after;                // until the caret shows
    };
    const std::vector<Case> cases = {
        {"a column that scrolls already", {"Start.", std::string(60, '\n')}, 1},
        {"a column that begins to scroll", {"Start."}, 2},
    };
    for (const Case& c : cases) {
        set_notes(c.notes);
        type_at_end(note_field(0), " ");
        driver.clipboard = pasted;
        ImGuiIO& io = driver.io();
        io.AddKeyEvent(ImGuiMod_Ctrl, true);
        io.AddKeyEvent(ImGuiKey_V, true);
        driver.run_frame();  // the paste
        EXPECT_TRUE(note(0) == "Start. " + pasted) << c.name;
        int frames = 0;
        while (frames < 4 && !caret_in_view()) {
            driver.run_frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames_after) << c.name;
        EXPECT_GT(editor_column()->Scroll.y, 0.0f) << c.name;
        driver.run_frames(3);
        EXPECT_TRUE(caret_in_view()) << c.name << ": the column scrolled away again";
        io.AddKeyEvent(ImGuiKey_V, false);
        io.AddKeyEvent(ImGuiMod_Ctrl, false);
        driver.press_key(ImGuiKey_Escape);
        ImGui::SetScrollY(editor_column(), 0.0f);
        driver.run_frames(2);
    }
}

}  // namespace
}  // namespace tessarel::testing
