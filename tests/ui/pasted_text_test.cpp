// Text pasted into the fields as programs hand it over: mislabelled bytes,
// line endings, tabs and control characters. The exact bytes a note, a
// title and a web address keep, that a saved file holds them and opens
// again, and that a pasted address still draws as a link.

#include "sections_fixture.h"

#include "app/file_threads.h"
#include "store/open.h"
#include "text_field/field_input.h"
#include "text_field/text_engine.h"

#include <imgui_internal.h>

#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

const std::string fffd = "\xEF\xBF\xBD";

class PastedTextTest : public SectionsTest {
protected:
    PastedTextTest() {
        without_dated_sections();
        project().idea.visible = true;
        project().idea.introduction = {Note{"", "…", true}};
        project().idea.key_references = {"", {Reference{"", "", {}, true}}, true};
        project().literature.references.clear();
        set_level(4);
    }

    // Pastes into the field (its whole text chosen first), then leaves it.
    void paste_into(std::string_view label, std::string_view pasted) {
        const ItemRecord* field = editor_item(label);
        ASSERT_NE(field, nullptr) << label;
        driver.click_at(ImVec2(field->rect.Min.x + 20.0f, field->rect.Min.y + 8.0f));
        driver.run_frames(30);
        driver.clipboard = std::string(pasted);
        driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
        driver.press_key(ImGuiKey_V, ImGuiMod_Ctrl);
        driver.press_key(ImGuiKey_Escape);
        driver.run_frame();
    }

    std::string& note() { return project().idea.introduction.at(0).note; }
    std::string& title() { return project().working_name.title; }
    std::string& link() { return project().idea.key_references.references.at(0).hyperlink; }

    // The project as "Save…" writes it and "Open…" reads it back.
    Project saved_and_opened() {
        const Bytes bytes = project_file_bytes(project());
        ReadResult<Store> read = read_store(ByteSpan(bytes.data(), bytes.size()));
        EXPECT_TRUE(read.ok()) << read.error().display();
        return read.ok() ? project_from_store(std::move(read).value(), TimeZone::utc()) : Project{};
    }
};

struct Pasted {
    const char* name;
    std::string pasted;
    std::string note;  // what a note keeps
    std::string line;  // what a title or a web address keeps
};

const std::vector<Pasted>& pasted_cases() {
    static const std::vector<Pasted> cases = {
        {"Latin-1 and a stray byte", "caf\xE9 12\x80", "caf" + fffd + " 12" + fffd, "caf" + fffd + " 12" + fffd},
        {"a truncated sequence is one piece", "a\xE2\x82z", "a" + fffd + "z", "a" + fffd + "z"},
        {"overlong form", "\xC0\xAF!", fffd + fffd + "!", fffd + fffd + "!"},
        {"encoded surrogate", "\xED\xA0\x80", fffd + fffd + fffd, fffd + fffd + fffd},
        {"above U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd, fffd + fffd + fffd + fffd},
        {"a title with its line ending", "Alpha\r\n", "Alpha\n", "Alpha"},
        {"line breaks at both ends and runs inside", "\r\n\nAlpha\r\n\r\nBeta\rGamma\n", "\n\nAlpha\n\nBeta\nGamma\n",
         "Alpha Beta Gamma"},
        {"a run of line breaks inside only", "Alpha\r\n\r\nBeta", "Alpha\n\nBeta", "Alpha Beta"},
        {"a tab in a web address", "https://example.org/a\tb", "https://example.org/a\tb", "https://example.org/a b"},
        {"DEL and C1 controls go",
         "a\x7F"
         "b\xC2\x85"
         "c\xC2\x9F"
         "d\x01"
         "e",
         "abcde", "abcde"},
        {"emoji sequences and marks stay", "\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBD\xE2\x80\x8D\xF0\x9F\x94\xAC e\xCC\x81",
         "\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBD\xE2\x80\x8D\xF0\x9F\x94\xAC e\xCC\x81",
         "\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBD\xE2\x80\x8D\xF0\x9F\x94\xAC e\xCC\x81"},
        {"U+FFFD itself stays", fffd + "x", fffd + "x", fffd + "x"},
    };
    return cases;
}

TEST_F(PastedTextTest, EachFieldKeepsThePastedTextAsValidUtf8AndTheSavedFileOpens) {
    for (const Pasted& c : pasted_cases()) {
        paste_into("##note", c.pasted);
        paste_into("##working_name", c.pasted);
        paste_into("##link", c.pasted);
        EXPECT_EQ(note(), c.note) << c.name;
        EXPECT_EQ(title(), c.line) << c.name;
        EXPECT_EQ(link(), c.line) << c.name;
        const Project opened = saved_and_opened();
        ASSERT_EQ(opened.idea.introduction.size(), 1u) << c.name;
        EXPECT_EQ(opened.idea.introduction[0].note, c.note) << c.name;
        EXPECT_EQ(opened.working_name.title, c.line) << c.name;
        ASSERT_EQ(opened.idea.key_references.references.size(), 1u) << c.name;
        EXPECT_EQ(opened.idea.key_references.references[0].hyperlink, c.line) << c.name;
    }
}

// Copied with a line ending or a tab on either side, a web address is still
// one the preview draws as a link.
TEST_F(PastedTextTest, APastedWebAddressDrawsAsALinkInThePreview) {
    show_preview();
    const struct {
        std::string pasted;
        std::string stored;
    } cases[] = {
        {"https://example.org/call\r\n", "https://example.org/call"},
        {"\nhttps://example.org/call?id=3\n", "https://example.org/call?id=3"},
        {"https://example.org/a\tb", "https://example.org/a b"},
        {"\thttps://example.org/tabbed\t", " https://example.org/tabbed "},
    };
    for (const auto& c : cases) {
        paste_into("##link", c.pasted);
        ASSERT_EQ(link(), c.stored) << c.pasted;
        driver.run_frames(2);
        EXPECT_TRUE(driver.has(c.stored, preview_left_name)) << c.stored << "\n" << preview_text();
    }
}

// The save dialog suggests the name the title shows, without a blank the
// line ending left.
TEST_F(PastedTextTest, ATitlePastedWithItsLineEndingSuggestsItsOwnFileName) {
    paste_into("##working_name", "Alpha\r\n");
    EXPECT_EQ(save_dialog_settings(project()).suggested_name, "Alpha.q");
}

// Characters arriving as typed (an input method's queue among them) that
// UTF-8 cannot hold or that are control characters never reach the text.
TEST_F(PastedTextTest, TypedSurrogatesAndControlsNeverReachTheText) {
    const ItemRecord* field = editor_item("##note");
    ASSERT_NE(field, nullptr);
    driver.click_at(ImVec2(field->rect.Min.x + 20.0f, field->rect.Min.y + 8.0f));
    driver.run_frames(30);
    ImGuiIO& io = driver.context()->IO;
    for (const ImWchar c :
         {ImWchar{'a'}, ImWchar{0xD800}, ImWchar{0xDFFF}, ImWchar{0x7F}, ImWchar{0x85}, ImWchar{0x9F},
          ImWchar{0x110000}, ImWchar{0x200000}, ImWchar{'\t'}, ImWchar{0x1F600}, ImWchar{0xA0}, ImWchar{'z'}})
        io.InputQueueCharacters.push_back(c);
    driver.run_frame();
    EXPECT_EQ(note(), "a\xF0\x9F\x98\x80\xC2\xA0z");
}

// Below the keys, too: a value typed into the engine that UTF-8 cannot hold
// (a surrogate, a value above Unicode or in the range of stray bytes) is
// passed over rather than written as bytes no file takes.
TEST_F(PastedTextTest, TheEngineTypesNoValueUtf8CannotHold) {
    EditBuffer edit;
    engine::load(edit, "ab");
    for (const char32_t c : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0x110080}, U'c'})
        engine::type(edit, c);
    EXPECT_EQ(edit.text, "cab");
}

TEST(TypedCharacter, OnlyCharactersOfUnicodeThatAreNoControls) {
    const struct {
        char32_t c;
        bool typed;
    } cases[] = {
        {U'a', true},    {0x20, true},      {0xA0, true},      {0xFFFD, true},  {0x10FFFF, true}, {0xD7FF, true},
        {0xE000, true},  {0, false},        {'\t', false},     {'\n', false},   {0x1F, false},    {0x7F, false},
        {0x80, false},   {0x85, false},     {0x9F, false},     {0xD800, false}, {0xDBFF, false},  {0xDC00, false},
        {0xDFFF, false}, {0x110000, false}, {0x110080, false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_typed_character(c.c), c.typed) << std::hex << std::uint32_t{c.c};
}

// NUL never comes through the clipboard (its text ends there), but whatever
// hands a text with one to a field sees it go like the other controls.
TEST(PastedUnits, NulGoesLikeTheOtherControls) {
    EXPECT_EQ(pasted_units(std::string("a\0b\r\0c", 6), false), U"ab\nc");
    EXPECT_EQ(pasted_units(std::string("\0\r\n\0a\0\n\0", 8), true), U"a");
    EXPECT_EQ(pasted_units("\r\n\r\n", true), U"");
    EXPECT_EQ(pasted_units("a\n \nb", true), U"a   b");
}

}  // namespace
}  // namespace tessarel::testing
