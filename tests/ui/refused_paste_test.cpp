// A paste up to 16 MiB is taken in every field; a larger one is refused: the
// field keeps its text and the error box says so once, with the size and the
// limit.

#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tessarel::testing {
namespace {

constexpr std::size_t mib16 = std::size_t{16} << 20;

// Words and blanks, exactly bytes long.
std::string words_of(std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() < bytes) text += "wren ";
    text.resize(bytes);
    text.back() = 'x';
    return text;
}

struct FieldCase {
    const char* field;  // the field's label in the editor
    std::string* (*text)(Project&);
};

const FieldCase fields[] = {
    {"##working_name", [](Project& p) { return &p.working_name.title; }},
    {"##note", [](Project& p) { return &p.idea.introduction[0].note; }},
};

class RefusedPasteTest : public ShellTest {
protected:
    RefusedPasteTest() {
        editor().project.working_name.title = "Draft";
        editor().project.idea.introduction = {Note{"Kept note.", "", true}};
        driver.run_frames(2);
    }

    // Clicks into the field, puts the caret at its end and pastes clipboard.
    void paste_into(const FieldCase& c, std::string clipboard) {
        const ItemRecord* field = driver.find(c.field, central_panel_name);
        ASSERT_NE(field, nullptr) << c.field;
        driver.click_at(ImVec2(field->rect.Min.x + 20.0f, field->rect.Min.y + 8.0f));
        driver.press_key(ImGuiKey_End, ImGuiMod_Ctrl);
        driver.clipboard = std::move(clipboard);
        driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
        driver.run_frames(3);
    }

    std::vector<FakePlatform::Box> boxes() {
        std::lock_guard lock(platform.mutex);
        return platform.boxes;
    }
};

TEST_F(RefusedPasteTest, AboveTheLimitTheFieldKeepsItsTextAndTheBoxSaysSo) {
    for (const FieldCase& c : fields) {
        SCOPED_TRACE(c.field);
        const std::string before = *c.text(editor().project);
        paste_into(c, words_of(mib16 + 1));
        driver.press_key(ImGuiKey_Escape);
        driver.run_frames(2);
        EXPECT_EQ(*c.text(editor().project), before);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Paste Error");
        EXPECT_EQ(shown[0].text,
                  "The text on the clipboard was not pasted: it has 16,777,217 bytes or more, and a paste takes at "
                  "most 16 MiB (16,777,216 bytes).\nThe field's text is unchanged.");
        std::lock_guard lock(platform.mutex);
        platform.boxes.clear();
    }
}

// In a note: the limit is the editing engine's, the same for every field, and
// 16 MiB on a single line takes many seconds of frames to lay out here.
TEST_F(RefusedPasteTest, APasteOfExactlyTheLimitIsTaken) {
    const FieldCase& note = fields[1];
    const std::string pasted = words_of(mib16);
    paste_into(note, pasted);
    driver.press_key(ImGuiKey_Escape);
    driver.run_frames(2);
    const std::string& now = *note.text(editor().project);
    EXPECT_EQ(now.size(), std::string_view("Kept note.").size() + mib16);
    EXPECT_TRUE(now == "Kept note." + pasted) << "the note does not end in the pasted text";
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
}  // namespace tessarel::testing
