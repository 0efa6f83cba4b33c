// Undo and redo in one text field, the note field and the single-line one
// alike: how typing, deleting, pasting and cutting group into steps, what
// undo puts back, texts of megabytes and a clipboard too large to take.
// Expected texts follow the rules: a run of typing is one step up to a
// word's end (the word and the blanks after it), or a caret move, a pause of
// more than a second, or a change of another kind; Backspace and Delete runs
// group the same way from their side; a paste, a cut, a deleted word or
// selection are one step each.

#include "either_field_fixture.h"

#include "support/field_history.h"
#include "text_field/field_store.h"
#include "text_field/history_shelf.h"
#include "text_field/line_field.h"
#include "text_field/text_engine.h"
#include "text_field/wrapped_field.h"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

constexpr const char* field_label = "##f";

// An action of a case: text typed a character a frame, a key, a pause or a paste.
struct Act {
    enum Kind { Type, Key, Pause, Paste } kind = Type;
    std::string text;
    ImGuiKey key = ImGuiKey_None;
    ImGuiKeyChord mods = 0;
    float seconds = 0.0f;
};

Act typed(std::string text) { return Act{Act::Type, std::move(text)}; }
Act key(ImGuiKey k, ImGuiKeyChord mods = 0) { return Act{Act::Key, {}, k, mods}; }
Act pause(float seconds) { return Act{Act::Pause, {}, ImGuiKey_None, 0, seconds}; }
Act pasted(std::string text) { return Act{Act::Paste, std::move(text)}; }
std::vector<Act> times(int n, const Act& act) { return std::vector<Act>(static_cast<std::size_t>(n), act); }

// Each letter of word typed, then a pause of gap.
std::vector<Act> slowly(const std::string& word, float gap) {
    std::vector<Act> acts;
    for (const char c : word) {
        acts.push_back(typed(std::string(1, c)));
        acts.push_back(pause(gap));
    }
    return acts;
}

std::vector<Act> operator+(std::vector<Act> a, const std::vector<Act>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class FieldUndoTest : public EitherFieldTest {
protected:
    // Shows start in a field of its own and puts the caret at its end.
    void start_with(std::string start) {
        driver.press_key(ImGuiKey_Escape);
        text = std::move(start);
        ++field_scope;
        driver.run_frames(2);
        const ItemRecord* field = driver.find(field_label);
        ASSERT_NE(field, nullptr);
        driver.click_at(ImVec2(field->rect.Min.x + 5.0f, field->rect.Min.y + 5.0f));
        driver.run_frames(70);  // no double click with the next one; a pause before the first change
        driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    }

    void act(const Act& a) {
        switch (a.kind) {
            case Act::Type:
                for (const char c : a.text) {
                    if (c == '\n')
                        driver.press_key(ImGuiKey_Enter);
                    else
                        driver.type(std::string(1, c));
                }
                break;
            case Act::Key:
                driver.press_key(a.key, a.mods);
                break;
            case Act::Pause:
                for (float t = 0.0f; t < a.seconds; t += 1.0f / 60.0f) driver.run_frame();
                break;
            case Act::Paste:
                driver.clipboard = a.text;
                driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
                break;
        }
    }

    void undo() { driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl); }
    void redo(bool shift_z = false) {
        if (shift_z)
            driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl | ImGuiMod_Shift);
        else
            driver.press_key(ImGuiKey_Y, ImGuiMod_Ctrl);
    }
};

struct GroupCase {
    const char* name;
    std::string start;
    std::vector<Act> acts;
    std::string done;                // the text after the acts
    std::vector<std::string> undos;  // the text after each Ctrl+Z, the last being the start
    bool needs_rows = false;         // uses line breaks: note fields only
};

const std::vector<GroupCase>& group_cases() {
    static const std::vector<GroupCase> cases = {
        {"a word and its blanks",
         "",
         {typed("The quick brown fox")},
         "The quick brown fox",
         {"The quick brown ", "The quick ", "The ", ""}},
        {"several blanks stay with their word",
         "",
         {typed("alpha   beta gamma")},
         "alpha   beta gamma",
         {"alpha   beta ", "alpha   ", ""}},
        {"line breaks count as blanks", "", {typed("end.\n\nNext")}, "end.\n\nNext", {"end.\n\n", ""}, true},
        {"punctuation belongs to its word", "", {typed("Yes, no.")}, "Yes, no.", {"Yes, ", ""}},
        {"a caret move ends a run",
         "",
         {typed("abc"), key(ImGuiKey_LeftArrow), key(ImGuiKey_RightArrow), typed("def")},
         "abcdef",
         {"abc", ""}},
        {"a pause of more than a second ends a run",
         "",
         {typed("abc"), pause(1.2f), typed("def")},
         "abcdef",
         {"abc", ""}},
        {"a shorter pause does not", "", {typed("abc"), pause(0.5f), typed("def")}, "abcdef", {""}},
        {"a word typed slowly: the pause counts from the last key",
         "",
         slowly("abcdefghijklmnopqrst", 0.1f),
         "abcdefghijklmnopqrst",
         {""}},
        {"a paste is a step of its own",
         "",
         {typed("ab"), pasted("PASTED TEXT"), typed("cd")},
         "abPASTED TEXTcd",
         {"abPASTED TEXT", "ab", ""}},
        {"a paste over a selection",
         "alpha beta",
         {key(ImGuiKey_A, ImGuiMod_Ctrl), pasted("gamma")},
         "gamma",
         {"alpha beta"}},
        {"a cut",
         "alpha beta",
         {key(ImGuiKey_LeftArrow, ImGuiMod_Ctrl | ImGuiMod_Shift), key(ImGuiKey_X, ImGuiMod_Ctrl)},
         "alpha ",
         {"alpha beta"}},
        {"a selection deleted",
         "one two three",
         {key(ImGuiKey_A, ImGuiMod_Ctrl), key(ImGuiKey_Delete)},
         "",
         {"one two three"}},
        {"typing over a selection",
         "alpha beta",
         {key(ImGuiKey_LeftArrow, ImGuiMod_Ctrl | ImGuiMod_Shift), typed("gamma")},
         "alpha gamma",
         {"alpha beta"}},
        {"Backspace runs: the blanks, then the word before them",
         "The quick brown",
         times(15, key(ImGuiKey_Backspace)),
         "",
         {"The ", "The quick ", "The quick brown"}},
        {"Delete runs: the word, then its blanks",
         "The quick brown",
         std::vector<Act>{key(ImGuiKey_Home, ImGuiMod_Ctrl)} + times(15, key(ImGuiKey_Delete)),
         "",
         {"brown", "quick brown", "The quick brown"}},
        {"Backspace after typing is a step of its own", "", {typed("abc"), key(ImGuiKey_Backspace)}, "ab", {"abc", ""}},
        {"a caret move ends a Backspace run",
         "abc def",
         {key(ImGuiKey_Backspace), key(ImGuiKey_Backspace), key(ImGuiKey_LeftArrow), key(ImGuiKey_Backspace)},
         "abcd",
         {"abc d", "abc def"}},
        {"each word deleted is a step",
         "alpha beta gamma",
         {key(ImGuiKey_Backspace, ImGuiMod_Ctrl), key(ImGuiKey_Backspace, ImGuiMod_Ctrl)},
         "alpha ",
         {"alpha beta ", "alpha beta gamma"}},
    };
    return cases;
}

// Each Ctrl+Z takes back one step; redo, by Ctrl+Y and Ctrl+Shift+Z, makes
// the same steps again in the other order.
TEST_P(FieldUndoTest, UndoGroupsAsDesktopEditorsAndRedoMirrorsIt) {
    for (const GroupCase& c : group_cases()) {
        if (c.needs_rows && single_line()) continue;
        start_with(c.start);
        for (const Act& a : c.acts) act(a);
        ASSERT_EQ(text, c.done) << c.name;
        for (std::size_t k = 0; k < c.undos.size(); ++k) {
            undo();
            EXPECT_EQ(text, c.undos[k]) << c.name << ", undo " << k + 1;
        }
        undo();  // nothing is left to take back
        EXPECT_EQ(text, c.undos.back()) << c.name << ", one undo more";
        for (std::size_t k = c.undos.size() - 1; k-- > 0;) {
            redo(k % 2 == 1);
            EXPECT_EQ(text, c.undos[k]) << c.name << ", redo back to undo " << k + 1;
        }
        redo();
        EXPECT_EQ(text, c.done) << c.name << ", all redone";
        redo();
        EXPECT_EQ(text, c.done) << c.name << ", one redo more";
    }
}

// Undo puts the selection back as it was; redo leaves the caret after the
// change; a change after an undo leaves nothing to redo.
TEST_P(FieldUndoTest, UndoRestoresTheSelectionAndANewChangeEndsRedo) {
    start_with("one two three");
    for (int i = 0; i < 5; ++i) driver.press_key(ImGuiKey_LeftArrow);
    driver.press_key(ImGuiKey_LeftArrow, ImGuiMod_Ctrl | ImGuiMod_Shift);  // "two "
    driver.press_key(ImGuiKey_Delete);
    ASSERT_EQ(text, "one three");
    undo();
    ASSERT_EQ(text, "one two three");
    driver.type("2");  // replaces "two ", chosen again
    EXPECT_EQ(text, "one 2three");
    undo();
    redo();
    EXPECT_EQ(text, "one 2three");
    driver.type("!");
    EXPECT_EQ(text, "one 2!three");
    undo();
    undo();
    EXPECT_EQ(text, "one two three");
    redo();
    redo();
    redo();
    EXPECT_EQ(text, "one 2!three");
    // Undone, then changed: the undone step is gone.
    undo();
    driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    driver.type("x");
    redo();
    EXPECT_EQ(text, "one 2threex");
}

// A 10 MB selection deleted comes back whole in one step, and goes again.
TEST_P(FieldUndoTest, TenMegabytesDeletedComeBackInOneStep) {
    std::string big;
    big.reserve(10u << 20);
    for (std::size_t w = 0; big.size() < (10u << 20); ++w) big += w % 9 == 8 ? "Forschung\n" : "research ";
    if (single_line()) std::replace(big.begin(), big.end(), '\n', ' ');
    start_with(big);
    driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
    driver.press_key(ImGuiKey_Delete);
    ASSERT_EQ(text, "");
    EXPECT_GE(field_history_bytes(), big.size());
    EXPECT_LE(field_history_bytes(), history_limit);
    undo();
    EXPECT_TRUE(text == big) << text.size() << " bytes after undo, " << big.size() << " deleted";
    redo();
    EXPECT_EQ(text, "");
    undo();
    EXPECT_TRUE(text == big);
}

// A clipboard of 100 MB is refused: the text stays as it was and the field
// goes on working.
TEST_P(FieldUndoTest, AHundredMegabyteClipboardIsRefusedWithTheTextIntact) {
    start_with("kept");
    driver.clipboard.assign(100u << 20, 'x');
    driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "kept");
    driver.clipboard = " and pasted";
    driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
    EXPECT_EQ(text, "kept and pasted");
    undo();
    EXPECT_EQ(text, "kept");
}

// All histories together keep within their bound: past it the oldest steps
// go first, whichever field they belong to.
// The program's own bound, which the tests below make smaller.
TEST(FieldHistoryBound, TheProgramKeepsSixtyFourMebibytesOfHistories) {
    Driver driver;
    EXPECT_EQ(field_store(*driver.context()).shelf.limit, std::size_t{67108864});
}

TEST(FieldHistoryBound, TheOldestStepsOfAnyFieldGoFirstPastTheBound) {
    Driver driver;
    std::vector<std::string> texts(3);
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(900.0f, 700.0f));
        ImGui::Begin("fields", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            ImGui::PushID(static_cast<int>(k));
            line_field(field_label, texts[k], "", 600.0f);
            ImGui::PopID();
        }
        ImGui::End();
    };
    driver.run_frame();
    constexpr std::size_t limit = 1u << 20;
    set_field_history_limit(limit);
    const std::string big(400u << 10, 'w');  // three of them do not fit
    const auto field = [&](std::size_t k) { return driver.find_all(field_label)[k]->rect.GetCenter(); };
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = big;
        driver.run_frame();
        driver.click_at(field(k));
        driver.run_frames(30);
        driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
        driver.press_key(ImGuiKey_Delete);
        ASSERT_EQ(texts[k], "");
        EXPECT_LE(field_history_bytes(), limit) << "after field " << k;
    }
    EXPECT_GE(field_history_bytes(), 2 * big.size());
    // The first deletion, the oldest, was dropped; the two after it come back.
    for (std::size_t k : {2u, 1u, 0u}) {
        driver.click_at(field(k));
        driver.run_frames(30);
        driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
        EXPECT_LE(field_history_bytes(), limit);
    }
    EXPECT_EQ(texts[0], "");
    EXPECT_TRUE(texts[1] == big);
    EXPECT_TRUE(texts[2] == big);
}

// Past the bound while a note is being edited, the oldest steps of its own
// history go and the edit goes on: typing lands, and undo takes back the
// steps kept, newest first, and then nothing.
TEST(FieldHistoryBound, ANoteBeingEditedPastTheBoundGoesOn) {
    Driver driver;
    std::string text(400u << 10, 'a');
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(900.0f, 700.0f));
        ImGui::Begin("field", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        wrapped_field(field_label, text, "", 600.0f, 4.0f, 0.0f, nullptr);
        ImGui::End();
    };
    driver.run_frame();
    constexpr std::size_t limit = 1u << 20;
    set_field_history_limit(limit);
    const ItemRecord* shown = driver.find(field_label);
    ASSERT_NE(shown, nullptr);
    driver.click_at(ImVec2(shown->rect.Min.x + 10.0f, shown->rect.Min.y + 10.0f));
    driver.run_frames(30);
    const ImGuiID field = driver.context()->ActiveId;
    ASSERT_NE(field, 0u);
    // Each replacement keeps the 400 KiB it replaced: the third does not fit with the first two.
    const std::string texts[] = {text, std::string(400u << 10, 'b'), std::string(400u << 10, 'c'),
                                 std::string(400u << 10, 'd')};
    for (int k = 1; k <= 3; ++k) {
        driver.clipboard = texts[k];
        driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
        driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
        ASSERT_TRUE(text == texts[k]) << "replacement " << k;
        EXPECT_LE(field_history_bytes(), limit) << "replacement " << k;
    }
    driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
    driver.type(" end");
    EXPECT_EQ(driver.context()->ActiveId, field);
    EXPECT_TRUE(text == texts[3] + " end");
    const std::string after_undo[] = {texts[3] + " ", texts[3], texts[2], texts[1], texts[1]};
    for (std::size_t k = 0; k < std::size(after_undo); ++k) {
        driver.press_key(ImGuiKey_Z, ImGuiMod_Ctrl);
        EXPECT_TRUE(text == after_undo[k])
            << "undo " << k + 1 << ": " << text.size() << " bytes, " << text.substr(0, 4);
    }
    EXPECT_EQ(driver.context()->ActiveId, field);
}

INSTANTIATE_TEST_SUITE_P(NoteAndLine, FieldUndoTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("SingleLine") : std::string("Note");
                         });

}  // namespace
}  // namespace tessarel::testing
