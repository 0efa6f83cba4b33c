// What "Save…" writes opens again, whatever text the fields hold: the odd
// texts a field can take are saved and read back byte for byte, and a text
// that is no UTF-8 (which no field lets in) is written as UTF-8 the reader
// takes rather than as a file that opens no more.

#include "app/file_threads.h"
#include "model/defaults.h"
#include "model/store.h"
#include "store/open.h"
#include "store/save.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

// Texts of every kind a field holds after typing, pasting or opening a file.
std::vector<std::string> odd_texts() {
    std::string long_text;
    while (long_text.size() < (1u << 20)) long_text += "Wrens sing in winter, 鹪鹩 im Winter; ";
    return {
        "",
        "caf\xEF\xBF\xBD 12\xEF\xBF\xBD",  // what a paste of Latin-1 and a stray byte keeps
        std::string("head\0tail", 9),
        "\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBD\xE2\x80\x8D\xF0\x9F\x94\xAC \xF0\x9F\x87\xA9\xF0\x9F\x87\xAA "
        "1\xEF\xB8\x8F\xE2\x83\xA3",
        "line\rbreak\r\nof every\nplatform",
        "tab\tin\ta note",
        "e\xCC\x81 a\xCC\x8A\xCC\x81 \xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7",  // combining marks, a conjunct
        "\xF0\x9D\x94\x98 \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF",                // 4-byte characters up to U+10FFFF
        "\xEF\xBB\xBF\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7",  // BOM, RTL
        "\x7F \xC2\x85 \xC2\x9F \x01",  // controls an opened file may hold
        long_text,
    };
}

// Every text of a project gets one of the odd texts in turn.
Project project_of_odd_texts() {
    const std::vector<std::string> texts = odd_texts();
    std::size_t next = 0;
    const auto text = [&] { return texts[next++ % texts.size()]; };
    const auto notes = [&] {
        Notes out;
        for (std::size_t k = 0; k < texts.size(); ++k) out.push_back(Note{text(), "", true});
        return out;
    };
    Project p = default_project(TimeZone::utc());
    p.record = text();
    p.owner = {text(), text()};
    p.working_name = {text(), notes(), true};
    p.idea.title = text();
    p.idea.introduction = notes();
    p.idea.key_references.references = {Reference{text(), text(), notes(), true}};
    p.funding.programmes = {Programme{text(), text(), today_ymd(TimeZone::utc()), notes(), true}};
    Participant member;
    for (std::string* field :
         {&member.name, &member.role, &member.affiliation, &member.hyperlink, &member.country, &member.expertise})
        *field = text();
    member.contribution = notes();
    p.team.participants = {member};
    p.literature.references = {Reference{text(), text(), notes(), true}};
    p.budget.miscellaneous = notes();
    return p;
}

ReadResult<Store> read_saved(const Project& project) {
    const Bytes bytes = project_file_bytes(project);
    return read_store(ByteSpan(bytes.data(), bytes.size()));
}

TEST(SavedTexts, OddTextsOfEveryFieldAreSavedAndOpenedByteForByte) {
    const Project project = project_of_odd_texts();
    const ReadResult<Store> read = read_saved(project);
    ASSERT_TRUE(read.ok()) << read.error().display();
    const Project opened = project_from_store(read.value(), TimeZone::utc());
    EXPECT_TRUE(project_to_store(opened) == project_to_store(project));
    // A few fields by name, so that equal stores cannot hide texts lost on both sides.
    const std::vector<std::string> texts = odd_texts();
    EXPECT_EQ(opened.record, texts[0]);
    EXPECT_EQ(opened.owner.first, texts[1]);
    EXPECT_EQ(opened.owner.second, texts[2]);
    EXPECT_EQ(opened.working_name.title, texts[3]);
    ASSERT_EQ(opened.working_name.notes.size(), texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k)
        EXPECT_EQ(opened.working_name.notes[k].note, texts[(4 + k) % texts.size()]) << k;
}

// Each bad piece as U+FFFD, the rest as it was: the file opens.
TEST(SavedTexts, TextsThatAreNoUtf8AreWrittenAsUtf8TheReaderTakes) {
    Project project = default_project(TimeZone::utc());
    project.working_name.title = "caf\xE9 12\x80";
    project.idea.introduction = {Note{"\xED\xA0\x80 and \xE2\x82", "", true}, Note{"fine", "", true}};
    project.record = "\xC0\xAF";
    project.funding.programmes = {Programme{"ok", "https://example.org/\xFF", today_ymd(TimeZone::utc()), {}, true}};
    const ReadResult<Store> read = read_saved(project);
    ASSERT_TRUE(read.ok()) << read.error().display();
    const Project opened = project_from_store(read.value(), TimeZone::utc());
    EXPECT_EQ(opened.working_name.title, "caf\xEF\xBF\xBD 12\xEF\xBF\xBD");
    ASSERT_EQ(opened.idea.introduction.size(), 2u);
    EXPECT_EQ(opened.idea.introduction[0].note, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD and \xEF\xBF\xBD");
    EXPECT_EQ(opened.idea.introduction[1].note, "fine");
    EXPECT_EQ(opened.record, "\xEF\xBF\xBD\xEF\xBF\xBD");
    ASSERT_EQ(opened.funding.programmes.size(), 1u);
    EXPECT_EQ(opened.funding.programmes[0].hyperlink, "https://example.org/\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tessarel::testing
