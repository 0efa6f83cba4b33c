// The undo histories of the fields in the editor: each field edited in a run
// keeps its own for as long as nothing else changes its text, whatever is
// clicked or edited in between, and loses it when its text is changed from
// outside (a project opened, restored or new, a note, item or snapshot moved
// or deleted, the same list edited or changed through another copy). A
// history goes only to the string it was made in. The single-line fields
// share the note fields' history and keep the caret in view sideways; after
// a paste the editor column scrolls to the caret.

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

// Texts changed from outside lose their fields' histories, even where the
// new text is the very text a history ends in: undo then changes nothing.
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
        {"a note moved up", {"same", "same"}, 1, [this] { ASSERT_TRUE(click_row_control(1, "⬆")); }, {"same", "same"}},
        {"a note deleted and another added in its place",
         {"first", "same"},
         1,
         [this] {
             ASSERT_TRUE(click_row_control(1, "🗑"));
             project().idea.introduction.push_back(Note{"same", "…", true});
             driver.run_frames(2);
         },
         {"first", "same"}},
        {"the list edited through another copy of it",
         {"same"},
         0,
         [this] {
             // The index list names the introduction twice: a second copy of its list below.
             project().idea.index_list.push_back(Segment{SegmentVariety::idea(IdeaPart::Introduction), 1});
             driver.run_frames(2);
             type_at_end(note_field(1), "!");
             driver.press_key(ImGuiKey_Escape);
         },
         {"same!"}},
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

// A list whose index list names it twice is drawn in two copies, each field
// of either with a history of its own: a note moved or deleted through one
// copy loses the histories of its rows in both, though the texts now in
// those rows are the ones the histories end in.
TEST_F(FieldHistoriesTest, ANoteMovedOrDeletedThroughOneCopyOfAListLosesItsHistoriesInBoth) {
    // Leaves note field k with a history that ends in its text: " x" typed, then taken away.
    const auto history_ending_in_same_text = [this](std::size_t k) {
        type_at_end(note_field(k), " x");
        driver.press_key(ImGuiKey_Backspace);
        driver.press_key(ImGuiKey_Backspace);
        driver.press_key(ImGuiKey_Escape);
    };
    const auto delete_and_add_in_place = [this](std::size_t k) {
        ASSERT_TRUE(click_row_control(k, "🗑"));
        project().idea.introduction.push_back(Note{"same", "…", true});
        driver.run_frames(2);
    };
    struct Case {
        const char* name;
        std::vector<std::string> notes;
        std::size_t edited;  // the note field with the history: the first copy's rows, then the second's
        std::function<void()> through_other_copy;
    };
    const std::vector<Case> cases = {
        {"moved up through the first copy", {"same", "same"}, 2, [&] { ASSERT_TRUE(click_row_control(1, "⬆")); }},
        {"moved up through the second copy", {"same", "same"}, 1, [&] { ASSERT_TRUE(click_row_control(3, "⬆")); }},
        {"deleted through the first copy, another added", {"first", "same"}, 3, [&] { delete_and_add_in_place(1); }},
        {"deleted through the second copy, another added", {"first", "same"}, 1, [&] { delete_and_add_in_place(3); }},
    };
    const std::vector<Segment> index_list = project().idea.index_list;
    for (const Case& c : cases) {
        project().idea.index_list = index_list;
        project().idea.index_list.push_back(Segment{SegmentVariety::idea(IdeaPart::Introduction), 1});
        set_notes(c.notes);
        ASSERT_EQ(editor_items("##note").size(), 2 * c.notes.size()) << c.name;
        history_ending_in_same_text(c.edited);
        c.through_other_copy();
        ASSERT_EQ(project().idea.introduction.size(), c.notes.size()) << c.name;
        for (std::size_t k = 0; k < 2 * c.notes.size(); ++k) {
            click_note(k);
            undo();
            driver.press_key(ImGuiKey_Escape);
        }
        for (std::size_t k = 0; k < c.notes.size(); ++k) EXPECT_EQ(note(k), c.notes[k]) << c.name << ", note " << k;
    }
    project().idea.index_list = index_list;
}

// Lists move in memory when they grow: a participant added moves every
// participant's name and lists, a note added moves the notes of its list.
// Their fields' histories stay with them.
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
}

// One field that shows another string (another note at the same place, drawn
// with the same identifiers) does not take the first one's history, though
// that history ends in the text it shows.
TEST(FieldHistoryKeys, AFieldShowingAnotherStringTakesNoHistoryOfTheFirst) {
    Driver driver;
    std::string first = "same";
    std::string second = "same";
    std::string* shown = &first;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(900.0f, 700.0f));
        ImGui::Begin("field", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        wrapped_field("##note", *shown, "", 600.0f, 4.0f, 0.0f, nullptr);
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
    ASSERT_EQ(first, "same");
    shown = &second;
    driver.run_frames(2);
    click_into();
    driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
    EXPECT_EQ(second, "same");
    EXPECT_EQ(first, "same");
}

// The entries of participants, funding programmes and references are rows of
// their lists as notes are: an item moved up or deleted loses the histories
// of its fields, though the names now in those rows are the ones the
// histories end in.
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
    };

    template <class Item>
    static Kind kind_of(const char* name, VarietyKind section, const char* field, bool fixed_first,
                        std::vector<Item>& (*list)(Project&), std::string Item::*item_name, Notes Item::*item_notes,
                        Item blank) {
        Kind kind{name, section, field, fixed_first, {}, {}, {}, {}};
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

TEST_F(ItemHistoriesTest, AnItemMovedUpOrDeletedLosesItsFieldsHistories) {
    for (const Kind& kind : kinds()) {
        const std::vector<std::string> lead(kind.fixed_first ? 1 : 0, "Lead");
        const auto after_lead = [&](std::vector<std::string> rest) {
            rest.insert(rest.begin(), lead.begin(), lead.end());
            return rest;
        };
        const std::size_t edited = lead.size() + 1;  // the entry whose name gets a history
        struct Case {
            const char* name;
            std::vector<std::string> names;
            std::function<void()> change;
        };
        const std::vector<Case> cases = {
            {"moved up", after_lead({"same", "same"}), [&] { ASSERT_TRUE(click_in_row(kind, edited, "⬆")); }},
            {"the one above deleted, another added in its place", after_lead({"first", "same"}),
             [&] {
                 ASSERT_TRUE(click_in_row(kind, edited - 1, "🗑"));
                 kind.append(project(), "same");
                 driver.run_frames(2);
             }},
        };
        for (const Case& c : cases) {
            show(kind, c.names);
            ASSERT_EQ(editor_items(kind.field).size(), c.names.size()) << kind.name << ", " << c.name;
            click_field(editor_item(kind.field, edited));
            driver.press_key(ImGuiKey_End);
            driver.type(" x");
            driver.press_key(ImGuiKey_Backspace);
            driver.press_key(ImGuiKey_Backspace);
            driver.press_key(ImGuiKey_Escape);
            ASSERT_EQ(kind.names(project()), c.names) << kind.name << ", " << c.name;
            c.change();
            const std::vector<std::string> changed = kind.names(project());
            ASSERT_EQ(changed.size(), c.names.size()) << kind.name << ", " << c.name;
            for (std::size_t k = 0; k < changed.size(); ++k) {
                click_field(editor_item(kind.field, k));
                driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
                driver.press_key(ImGuiKey_Escape);
            }
            EXPECT_EQ(kind.names(project()), changed) << kind.name << ", " << c.name;
        }
    }
}

// An item's note lists lie in memory of their own, outside the item. An item
// moved up or deleted through one copy of its list loses the histories of its
// notes made in the other copy as well: once a deleted item's memory is freed,
// a note list that moves there would take them. Nothing else holds a history
// here, so none may be left.
TEST_F(ItemHistoriesTest, AnItemMovedUpOrDeletedThroughOneCopyLosesItsNotesHistoriesInTheOther) {
    for (const Kind& kind : kinds()) {
        const std::size_t first = kind.fixed_first ? 1 : 0;  // the first entry that can move
        struct Case {
            const char* name;
            std::size_t entry;  // whose note gets a history in the second copy, then is changed in the first
            const char* control;
        };
        const std::vector<Case> cases = {{"moved up", first + 1, "⬆"}, {"deleted", first, "🗑"}};
        for (const Case& c : cases) {
            const std::vector<std::string> names(first + 2, "item");
            show(kind, names, 2);
            kind.give_notes(project(), "same");
            forget_field_histories();  // those of the cases before
            driver.run_frames(2);
            ASSERT_EQ(editor_items("##note").size(), 2 * names.size()) << kind.name << ", " << c.name;
            click_field(editor_item("##note", names.size() + c.entry));
            driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
            driver.type(" x");
            driver.press_key(ImGuiKey_Backspace);
            driver.press_key(ImGuiKey_Backspace);
            driver.press_key(ImGuiKey_Escape);
            ASSERT_GT(field_history_bytes(), 0u) << kind.name << ", " << c.name;
            ASSERT_TRUE(click_in_row(kind, c.entry, c.control)) << kind.name << ", " << c.name;
            EXPECT_EQ(field_history_bytes(), 0u) << kind.name << ", " << c.name;
        }
    }
}

// Snapshot names are rows too: a name moved up, or moved by a deletion below
// it, loses its field's history, though the names are the same.
TEST_F(FieldHistoriesTest, ASnapshotNameMovedUpOrDeletedLosesItsHistory) {
    struct Case {
        const char* name;
        std::vector<std::string> records;  // of the snapshots, oldest first
        std::size_t edited;                // the snapshot whose name gets a history
        const char* control;               // clicked in the row of the oldest snapshot
    };
    const std::vector<Case> cases = {
        {"moved up", {"same", "same"}, 0, "⬆"},
        {"the one below deleted", {"first", "same", "same"}, 1, "🗑"},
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
        driver.type(" x");
        driver.press_key(ImGuiKey_Backspace);
        driver.press_key(ImGuiKey_Backspace);
        ASSERT_EQ(editor().snapshots[c.edited].record, c.records[c.edited]) << c.name;
        click(row(c.control, 0));
        ASSERT_TRUE(menu_open()) << c.name;
        std::vector<std::string> changed;
        for (const Project& snapshot : editor().snapshots) changed.push_back(snapshot.record);
        for (std::size_t k = 0; k < changed.size(); ++k) {
            click(row("##name", k));
            undo();
        }
        for (std::size_t k = 0; k < changed.size(); ++k)
            EXPECT_EQ(editor().snapshots[k].record, changed[k]) << c.name << ", snapshot " << k;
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
