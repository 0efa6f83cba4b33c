/*
 * Checks how project_to_store flattens a Project into the chunk list that serialize_store writes.
 * The list holds one chunk per section followed by its parts. Item chunks for key references,
 * programmes, participants and literature references come after their anchor, and each is followed
 * by its field chunks. place and describe render a chunk as a short string, so whole layouts
 * compare as vectors and a mismatch names its row. The tests pin the fresh layout and its byte
 * size, where items are placed, the single value each body holds, and that index lists, hints,
 * date moments and unticked notes never reach the bytes.
 */
#include "store/save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/defaults.h"
#include "sample_project.h"

namespace tessarel {
namespace {

using testing::sample_project;

// "address" for a section chunk, "index.kind:address" for the others, then the tick.
std::string place(const Chunk& c) {
    // Example: "1.0:4+" is address 4 under parent index 1 of kind 0 (Section), ticked. A section
    // chunk is its address alone, so section 2 unticked is "2-".
    std::string s;
    if (c.parent) {
        s = std::to_string(c.parent->index) + "." + std::to_string(static_cast<std::uint32_t>(c.parent->kind)) + ":";
    }
    s += std::to_string(c.address);
    s += c.visible ? "+" : "-";
    return s;
}

std::vector<std::string> places(const Store& s) {
    std::vector<std::string> out;
    for (const Chunk& c : s.chunks) out.push_back(place(c));
    return out;
}

TEST(Save, FreshProjectGivesFiftyOneChunksAnd3513Bytes) {
    const Store store = project_to_store(default_project(TimeZone::utc()));
    EXPECT_EQ(store.format, "B0004");
    EXPECT_EQ(store.resolution, 1u);
    // Ticks: sections off; parts follow their section, except the five sections whose
    // parts are always ticked, and the key references, which carry their own tick.
    const std::vector<std::string> expected = {
        "0-",  "0.0:0-",                                                          // working name
        "1-",  "1.0:0+",  "1.0:1+",  "1.0:2+",  "1.0:3+",  "1.0:4-",              // idea
        "2-",                                                                     // funding
        "3-",  "3.0:0+",  "3.0:1+",  "3.0:2+",  "3.0:3+",  "3.0:4+",              // scope
        "4-",  "4.0:0+",  "4.0:1+",  "4.0:2+",                                    // timeline
        "5-",  "5.0:0-",  "5.0:1-",                                               // scripting
        "6-",  "6.0:0+",  "6.0:1+",  "6.0:2+",  "6.0:3+",                         // team
        "7-",  "7.0:0-",                                                          // preliminary results
        "8-",  "8.0:0-",                                                          // methodology
        "9-",  "9.0:0-",  "9.0:1-",  "9.0:2-",                                    // outcomes
        "10-", "10.0:0-",                                                         // literature
        "11-", "11.0:0-", "11.0:1-",                                              // resources
        "12-", "12.0:0+", "12.0:1+", "12.0:2+", "12.0:3+", "12.0:4+", "12.0:5+",  // budget
        "13-", "13.0:0-", "13.0:1-", "13.0:2-",                                   // attachments
    };
    EXPECT_EQ(places(store), expected);
    // Section chunks are the ones without a parent; 14 of them plus 37 parts make the 51.
    std::size_t sections = 0;
    for (const Chunk& c : store.chunks) sections += c.parent ? 0 : 1;
    EXPECT_EQ(sections, 14u);
    EXPECT_EQ(store.chunks.size() - sections, 37u);
    // Index 7 is "1.0:4-", the idea's part 4, the chunk that names the key references.
    EXPECT_EQ(store.chunks[7].title, "Key References");
    // The byte total of a fresh project is fixed, so any change to the layout or to the default
    // titles shows up here.
    EXPECT_EQ(serialize_store(store).size(), 3513u);
}

TEST(Save, ItemsFollowTheirAnchorChunksWithFieldsInOrder) {
    const TimeZone utc = TimeZone::utc();
    const Store store = project_to_store(sample_project(utc));
    const std::vector<std::string> got = places(store);
    auto find = [&](const std::string& p) {
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (got[i] == p) return i;
        }
        return got.size();
    };
    // Key references after the idea's part 4, each followed by its two fields.
    const std::size_t k = find("1.0:4+");
    ASSERT_LT(k + 6, got.size());
    EXPECT_EQ(std::vector<std::string>(got.begin() + k + 1, got.begin() + k + 7),
              (std::vector<std::string>{"4.1:0+", "0.5:0+", "0.5:1+", "4.1:1-", "1.5:0-", "1.5:1-"}));
    // The funding section comes right after k1's last field. Its two programmes follow it, each as
    // an item chunk under section 2 plus three field chunks, eight entries in all.
    EXPECT_EQ(got[k + 7], "2+");
    // Programmes right after the funding section chunk.
    EXPECT_EQ(
        std::vector<std::string>(got.begin() + k + 8, got.begin() + k + 16),
        (std::vector<std::string>{"2.0:0+", "0.2:0+", "0.2:1+", "0.2:2+", "2.0:1-", "1.2:0-", "1.2:1-", "1.2:2-"}));
    // Participants after the team's part 3 and before the preliminary results.
    const std::size_t t = find("6.0:3+");
    // Each participant takes eleven chunks, its item chunk and ten fields. That puts a at t+1 to
    // t+11 and b at t+12 to t+22, so t+23 is the preliminary results section.
    ASSERT_LT(t + 23, got.size());
    EXPECT_EQ(got[t + 1], "4.3:0+");
    EXPECT_EQ(got[t + 2], "0.6:0+");
    EXPECT_EQ(got[t + 11], "0.6:9+");
    EXPECT_EQ(got[t + 12], "4.3:1-");
    EXPECT_EQ(got[t + 22], "1.6:9-");
    EXPECT_EQ(got[t + 23], "7+");
    EXPECT_EQ(store.chunks[t + 1].title, "a name");
    EXPECT_EQ(store.chunks[t + 2].body.text, "a role");
    // t+18 is b's field 5. sample_notes gives three notes, and the unticked one is dropped.
    EXPECT_EQ(store.chunks[t + 18].body.notes.size(), 2u);  // b's contribution, ticked only
    // Literature references after the literature's notes.
    const std::size_t l = find("10.0:0+");
    // l+1 and l+4 are the two reference item chunks, each followed by its link field and its notes
    // field, so l+5 is l1's link.
    EXPECT_EQ(got[l + 1], "1.4:0-");
    EXPECT_EQ(got[l + 3], "0.7:1-");
    EXPECT_EQ(got[l + 4], "1.4:1+");
    EXPECT_EQ(store.chunks[l + 5].body.text, "https://example.org/l1");
    // The fresh 51, plus two programmes of four chunks, two participants of eleven, and two key
    // and two literature references of three each, gives 93.
    EXPECT_EQ(store.chunks.size(), 51u + 2 * 4 + 2 * 11 + 2 * 3 + 2 * 3);
}

TEST(Save, BodiesHoldTheirOneValue) {
    const TimeZone utc = TimeZone::utc();
    const Store store = project_to_store(sample_project(utc));
    auto chunk = [&](std::uint64_t index, ParentKind kind, std::uint64_t address) -> const Chunk& {
        for (const Chunk& c : store.chunks) {
            if (c.parent && c.parent->index == index && c.parent->kind == kind && c.address == address) {
                return c;
            }
        }
        // The static empty chunk lets the lambda return a reference after reporting the failure,
        // so the caller's EXPECT still has an object to read.
        static const Chunk none;
        ADD_FAILURE() << index << " " << static_cast<int>(kind) << " " << address;
        return none;
    };
    // The timeline's part 0 holds only the start date and part 1 only the duration; the scripting
    // section's part 0 holds only the choice.
    EXPECT_EQ(chunk(4, ParentKind::Section, 0).body.date, (YearMonthDay{2025, 3, 9}));
    EXPECT_EQ(chunk(4, ParentKind::Section, 1).body.number, 2.5f);
    EXPECT_EQ(chunk(5, ParentKind::Section, 0).body.choice, ScriptingChoice::AnotherPerson);
    // Programme fields are 0 notes, 1 link and 2 date, as the save table lays them out. P1 has no
    // notes, so its field 0 is empty.
    EXPECT_EQ(chunk(0, ParentKind::ProgrammeField, 2).body.date, (YearMonthDay{2024, 1, 31}));
    EXPECT_EQ(chunk(0, ParentKind::ProgrammeField, 1).body.text, "https://p0");
    EXPECT_TRUE(chunk(1, ParentKind::ProgrammeField, 0).body.notes.empty());
    const Chunk& alt = chunk(0, ParentKind::Section, 0);
    ASSERT_EQ(alt.body.notes.size(), 2u);
    EXPECT_EQ(alt.body.notes[0].note, "alt one");
    EXPECT_EQ(alt.body.notes[1].note, "alt two ✓");
    EXPECT_EQ(store.chunks[0].title, "Working Name");
    EXPECT_EQ(store.owner, (Owner{"owner one", "owner two"}));
    EXPECT_EQ(store.record, "v093015 2026-12-14");
    EXPECT_EQ(store.resolution, 3u);
    // Unused body fields stay zero or empty.
    const Chunk& section = store.chunks[0];
    EXPECT_EQ(section.body, Body{});
}

// One row of the save table: where a chunk sits, its title and tick, and what its body holds.
struct Row {
    std::string parent;  // "" for a section chunk, else "index kind"
    std::uint64_t address;
    std::string title;
    bool visible;
    std::string body;  // "" unused; "notes X" the ticked notes of sample_notes("X"); "text X"; …
};

// Only the ticked first and last notes of sample_notes appear, joined by "|" as describe joins
// them.
std::string notes_of(const std::string& tag) { return "notes " + tag + " one|" + tag + " two ✓"; }

const char* kind_name(ParentKind kind) {
    switch (kind) {
        case ParentKind::Section:
            return "Section";
        case ParentKind::KeyReference:
            return "KeyReference";
        case ParentKind::ProgrammeField:
            return "ProgrammeField";
        case ParentKind::Participant:
            return "Participant";
        case ParentKind::LiteratureReference:
            return "LiteratureReference";
        case ParentKind::KeyReferenceField:
            return "KeyReferenceField";
        case ParentKind::ParticipantField:
            return "ParticipantField";
        case ParentKind::LiteratureReferenceField:
            return "LiteratureReferenceField";
    }
    // Returned for a value that no case names, so every path yields a string.
    return "?";
}

// The chunk in the words of a Row; every body field that is not zero or empty is named.
std::string describe(const Chunk& c) {
    // Uses the same "index Kind" wording as Row::parent, so the two describe overloads give
    // comparable strings.
    std::string parent = c.parent ? std::to_string(c.parent->index) + " " + kind_name(c.parent->kind) : "";
    std::string body;
    auto add = [&](const std::string& part) { body += (body.empty() ? "" : "; ") + part; };
    if (c.body.date != YearMonthDay{}) {
        add("date " + std::to_string(c.body.date.year) + "-" + std::to_string(c.body.date.month) + "-" +
            std::to_string(c.body.date.day));
    }
    if (!c.body.notes.empty()) {
        std::string notes = "notes ";
        for (std::size_t i = 0; i < c.body.notes.size(); ++i) {
            // An unticked note is marked, so a note that should have been dropped stands out in a
            // mismatch.
            notes += (i ? "|" : "") + c.body.notes[i].note + (c.body.notes[i].visible ? "" : " (unticked)");
        }
        add(notes);
    }
    if (!c.body.text.empty()) add("text " + c.body.text);
    // std::to_string prints a float with six decimals, hence "number 2.500000" in the table.
    if (c.body.number != 0.0f) add("number " + std::to_string(c.body.number));
    // Myself is the choice of an empty Body, so it prints nothing. Other choices print as their
    // integer, and AnotherPerson appears as 2 in the table.
    if (c.body.choice != ScriptingChoice::Myself) add("choice " + std::to_string(static_cast<int>(c.body.choice)));
    return parent + " / " + std::to_string(c.address) + " / " + c.title + " / " + (c.visible ? "+" : "-") + " / " +
           body;
}

std::string describe(const Row& r) {
    return r.parent + " / " + std::to_string(r.address) + " / " + r.title + " / " + (r.visible ? "+" : "-") + " / " +
           r.body;
}

// Participant i's item chunk and its ten field chunks, in field-number order.
std::vector<Row> participant_rows(std::uint64_t i, const std::string& tag, bool visible) {
    // Fields 0 to 4 are the texts from role to expertise, and 5 to 9 are the note lists from
    // contribution to budget. The participant's name is the title of the item chunk.
    const std::string field = std::to_string(i) + " ParticipantField";
    return {
        {"4 Participant", i, tag + " name", visible, ""},         {field, 0, "", visible, "text " + tag + " role"},
        {field, 1, "", visible, "text " + tag + " affiliation"},  {field, 2, "", visible, "text " + tag + " link"},
        {field, 3, "", visible, "text " + tag + " country"},      {field, 4, "", visible, "text " + tag + " expertise"},
        {field, 5, "", visible, notes_of(tag + " contribution")}, {field, 6, "", visible, notes_of(tag + " team")},
        {field, 7, "", visible, notes_of(tag + " cv")},           {field, 8, "", visible, notes_of(tag + " resources")},
        {field, 9, "", visible, notes_of(tag + " budget")},
    };
}

// Every chunk of the sample project, in file order, as the save table lays it out: each list of
// the sample has notes of its own, so a list saved at another list's place shows here.
TEST(Save, EveryRowOfTheSaveTableHoldsItsOwnList) {
    // Sections are listed with their parts in address order. Each item and its fields come right
    // after its anchor part, where the other tests locate them.
    std::vector<Row> expected = {
        {"", 0, "Working Name", true, ""},
        {"0 Section", 0, "", true, notes_of("alt")},

        {"", 1, "My Idea", true, ""},
        {"1 Section", 0, "", true, notes_of("intro")},
        {"1 Section", 1, "", true, notes_of("main")},
        {"1 Section", 2, "", true, notes_of("abstract")},
        {"1 Section", 3, "", true, notes_of("short")},
        {"1 Section", 4, "Refs", true, ""},
        {"4 KeyReference", 0, "k0 title", true, ""},
        {"0 KeyReferenceField", 0, "", true, "text https://example.org/k0"},
        {"0 KeyReferenceField", 1, "", true, notes_of("k0 source")},
        {"4 KeyReference", 1, "k1 title", false, ""},
        {"1 KeyReferenceField", 0, "", false, "text https://example.org/k1"},
        {"1 KeyReferenceField", 1, "", false, notes_of("k1 source")},

        {"", 2, "Money", true, ""},
        {"2 Section", 0, "P0", true, ""},
        {"0 ProgrammeField", 0, "", true, notes_of("p0")},
        {"0 ProgrammeField", 1, "", true, "text https://p0"},
        {"0 ProgrammeField", 2, "", true, "date 2024-1-31"},
        {"2 Section", 1, "P1", false, ""},
        {"1 ProgrammeField", 0, "", false, ""},
        {"1 ProgrammeField", 1, "", false, ""},
        {"1 ProgrammeField", 2, "", false, "date 2030-2-28"},

        {"", 3, "Scope!", false, ""},
        {"3 Section", 0, "", true, notes_of("partner")},
        {"3 Section", 1, "", true, notes_of("objectives")},
        {"3 Section", 2, "", true, notes_of("activities")},
        {"3 Section", 3, "", true, notes_of("plan")},
        {"3 Section", 4, "", true, notes_of("tasks")},

        {"", 4, "Timeline", true, ""},
        {"4 Section", 0, "", true, "date 2025-3-9"},
        {"4 Section", 1, "", true, "number 2.500000"},
        {"4 Section", 2, "", true, notes_of("milestone")},

        {"", 5, "Who Will Write The Project Proposal", true, ""},
        {"5 Section", 0, "", true, "choice 2"},
        {"5 Section", 1, "", true, notes_of("scripting")},

        {"", 6, "The Team", true, ""},
        {"6 Section", 0, "", true, notes_of("pt")},
        {"6 Section", 1, "", true, notes_of("pl")},
        {"6 Section", 2, "", true, notes_of("ip")},
        {"6 Section", 3, "", true, notes_of("coop")},
    };
    // Participants sit between the team's last part and the preliminary results section.
    for (const Row& r : participant_rows(0, "a", true)) expected.push_back(r);
    for (const Row& r : participant_rows(1, "b", false)) expected.push_back(r);
    const std::vector<Row> rest = {
        {"", 7, "Prelim", true, ""},
        {"7 Section", 0, "", true, notes_of("prelim")},

        {"", 8, "", true, ""},
        {"8 Section", 0, "", true, notes_of("method")},

        {"", 9, "Expected Results, Impact and Dissemination", true, ""},
        {"9 Section", 0, "", true, notes_of("results")},
        {"9 Section", 1, "", true, notes_of("impact")},
        {"9 Section", 2, "", true, notes_of("dissemination")},

        {"", 10, "Lit", true, ""},
        {"10 Section", 0, "", true, notes_of("lit")},
        {"1 LiteratureReference", 0, "l0 title", false, ""},
        {"0 LiteratureReferenceField", 0, "", false, "text https://example.org/l0"},
        {"0 LiteratureReferenceField", 1, "", false, notes_of("l0 source")},
        {"1 LiteratureReference", 1, "l1 title", true, ""},
        {"1 LiteratureReferenceField", 0, "", true, "text https://example.org/l1"},
        {"1 LiteratureReferenceField", 1, "", true, notes_of("l1 source")},

        {"", 11, "Res", true, ""},
        {"11 Section", 0, "", true, notes_of("existing")},
        {"11 Section", 1, "", true, notes_of("additional")},

        {"", 12, "Budget Estimates", true, ""},
        {"12 Section", 0, "", true, notes_of("personnel")},
        {"12 Section", 1, "", true, notes_of("facilities")},
        {"12 Section", 2, "", true, notes_of("materials")},
        {"12 Section", 3, "", true, notes_of("workshops")},
        {"12 Section", 4, "", true, notes_of("overheads")},
        {"12 Section", 5, "", true, notes_of("misc")},

        {"", 13, "Att", false, ""},
        {"13 Section", 0, "", false, notes_of("n1")},
        {"13 Section", 1, "", false, notes_of("n2")},
        {"13 Section", 2, "", false, notes_of("n3")},
    };
    expected.insert(expected.end(), rest.begin(), rest.end());

    const Store store = project_to_store(sample_project(TimeZone::utc()));
    std::vector<std::string> got;
    for (const Chunk& c : store.chunks) got.push_back(describe(c));
    std::vector<std::string> want;
    for (const Row& r : expected) want.push_back(describe(r));
    EXPECT_EQ(got.size(), want.size());
    // Comparing one row at a time, up to the shorter length, names the first row that differs
    // instead of printing one long vector diff.
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) EXPECT_EQ(got[i], want[i]) << "row " << i;

    // The same rows survive the bytes: the file read back holds them in the same order.
    const ReadResult<Store> read = read_store(serialize_store(store));
    // Stops here if the bytes don't read back, since value() would have nothing to give.
    ASSERT_TRUE(read.ok());
    std::vector<std::string> reread;
    for (const Chunk& c : read.value().chunks) reread.push_back(describe(c));
    EXPECT_EQ(reread, want);
}

TEST(Save, FileOrderIgnoresTheIndexLists) {
    const TimeZone utc = TimeZone::utc();
    Project a = sample_project(utc);
    Project b = a;
    // b takes default and emptied index lists; identical bytes show that the save order comes from
    // the table, not from those lists.
    b.index_list = default_project(utc).index_list;
    b.idea.index_list.clear();
    b.team.participants[0].index_list.clear();
    EXPECT_EQ(serialize_store(project_to_store(a)), serialize_store(project_to_store(b)));
}

TEST(Save, HintsAndMomentsDoNotReachTheFile) {
    const TimeZone utc = TimeZone::utc();
    Project a = sample_project(utc);
    Project b = a;
    b.idea.introduction[0].hint = "another hint";
    // Clearing the moment while keeping year, month and day changes nothing in the bytes.
    b.timeline.start.moment = LocalMoment{};
    EXPECT_EQ(serialize_store(project_to_store(a)), serialize_store(project_to_store(b)));
}

TEST(Save, VisibleNotesCopiesTheTickedOnesInOrder) {
    const Notes notes = {{"a", "h", true}, {"b", "", false}, {"c", "", true}};
    // The copy keeps the hint "h": only the file drops hints. A list with no ticked notes gives an
    // empty list.
    EXPECT_EQ(visible_notes(notes), (Notes{{"a", "h", true}, {"c", "", true}}));
    EXPECT_TRUE(visible_notes({{"x", "", false}}).empty());
}

}  // namespace
}  // namespace tessarel
