#include "store/save.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/defaults.h"
#include "sample_project.h"

namespace tessarel {
namespace {

using testing::sample_project;

// "address" for a section chunk, "index.kind:address" for the others, then the tick.
std::string place(const Chunk& c) {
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
    std::size_t sections = 0;
    for (const Chunk& c : store.chunks) sections += c.parent ? 0 : 1;
    EXPECT_EQ(sections, 14u);
    EXPECT_EQ(store.chunks.size() - sections, 37u);
    EXPECT_EQ(store.chunks[7].title, "Key References");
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
    EXPECT_EQ(got[k + 7], "2+");
    // Programmes right after the funding section chunk.
    EXPECT_EQ(
        std::vector<std::string>(got.begin() + k + 8, got.begin() + k + 16),
        (std::vector<std::string>{"2.0:0+", "0.2:0+", "0.2:1+", "0.2:2+", "2.0:1-", "1.2:0-", "1.2:1-", "1.2:2-"}));
    // Participants after the team's part 3 and before the preliminary results.
    const std::size_t t = find("6.0:3+");
    ASSERT_LT(t + 23, got.size());
    EXPECT_EQ(got[t + 1], "4.3:0+");
    EXPECT_EQ(got[t + 2], "0.6:0+");
    EXPECT_EQ(got[t + 11], "0.6:9+");
    EXPECT_EQ(got[t + 12], "4.3:1-");
    EXPECT_EQ(got[t + 22], "1.6:9-");
    EXPECT_EQ(got[t + 23], "7+");
    EXPECT_EQ(store.chunks[t + 1].title, "a name");
    EXPECT_EQ(store.chunks[t + 2].body.text, "a role");
    EXPECT_EQ(store.chunks[t + 18].body.notes.size(), 2u);  // b's contribution, ticked only
    // Literature references after the literature's notes.
    const std::size_t l = find("10.0:0+");
    EXPECT_EQ(got[l + 1], "1.4:0-");
    EXPECT_EQ(got[l + 3], "0.7:1-");
    EXPECT_EQ(got[l + 4], "1.4:1+");
    EXPECT_EQ(store.chunks[l + 5].body.text, "https://example.org/l1");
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
        static const Chunk none;
        ADD_FAILURE() << index << " " << static_cast<int>(kind) << " " << address;
        return none;
    };
    EXPECT_EQ(chunk(4, ParentKind::Section, 0).body.date, (YearMonthDay{2025, 3, 9}));
    EXPECT_EQ(chunk(4, ParentKind::Section, 1).body.number, 2.5f);
    EXPECT_EQ(chunk(5, ParentKind::Section, 0).body.choice, ScriptingChoice::AnotherPerson);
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

TEST(Save, FileOrderIgnoresTheIndexLists) {
    const TimeZone utc = TimeZone::utc();
    Project a = sample_project(utc);
    Project b = a;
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
    b.timeline.start.moment = LocalMoment{};
    EXPECT_EQ(serialize_store(project_to_store(a)), serialize_store(project_to_store(b)));
}

TEST(Save, VisibleNotesCopiesTheTickedOnesInOrder) {
    const Notes notes = {{"a", "h", true}, {"b", "", false}, {"c", "", true}};
    EXPECT_EQ(visible_notes(notes), (Notes{{"a", "h", true}, {"c", "", true}}));
    EXPECT_TRUE(visible_notes({{"x", "", false}}).empty());
}

}  // namespace
}  // namespace tessarel
