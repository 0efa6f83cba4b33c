// The run-time identities of notes, items and projects: what the editor keeps
// the fields' histories by. A copy is another text and gets identities of its
// own, however it is made; a record moved, swapped or left by an erase keeps
// its own; the values of records never see them.

#include "model/defaults.h"
#include "model/project.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace tessarel {
namespace {

std::vector<std::uint64_t> ids_of(const Notes& notes) {
    std::vector<std::uint64_t> ids;
    for (const Note& note : notes) ids.push_back(note.id.value());
    return ids;
}

// Every identity a project holds in its notes' and items' places.
std::vector<std::uint64_t> ids_of(const Project& project) {
    std::vector<std::uint64_t> ids{project.id.value()};
    const auto add = [&](const Notes& notes) {
        for (const std::uint64_t id : ids_of(notes)) ids.push_back(id);
    };
    add(project.idea.introduction);
    add(project.working_name.notes);
    for (const Programme& programme : project.funding.programmes) {
        ids.push_back(programme.id.value());
        add(programme.annotation);
    }
    for (const Participant& participant : project.team.participants) {
        ids.push_back(participant.id.value());
        add(participant.contribution);
    }
    for (const Reference& reference : project.literature.references) {
        ids.push_back(reference.id.value());
        add(reference.source_details);
    }
    return ids;
}

Project small_project() {
    Project project = default_project();
    project.idea.introduction = {Note{"one", "", true}, Note{"two", "", true}};
    project.funding.programmes.resize(2);
    project.team.participants.resize(2);
    project.literature.references.resize(1);
    project.literature.references[0].source_details = {Note{"page 3", "", true}};
    return project;
}

TEST(RunIds, EveryRecordMadeHasAnIdentityOfItsOwn) {
    const std::vector<std::uint64_t> ids = ids_of(small_project());
    EXPECT_EQ(std::set<std::uint64_t>(ids.begin(), ids.end()).size(), ids.size());
}

// A snapshot made, a snapshot restored over the project, a list assigned:
// each copy is another text, equal in value.
TEST(RunIds, ACopyGetsNewIdentitiesAndStaysEqual) {
    Project project = small_project();
    const std::vector<std::uint64_t> before = ids_of(project);

    const Project snapshot = project;  // made
    EXPECT_EQ(snapshot, project);
    Project restored = default_project();
    restored = snapshot;  // restored over another project
    EXPECT_EQ(restored, snapshot);

    std::set<std::uint64_t> seen(before.begin(), before.end());
    for (const Project* copy : std::vector<const Project*>{&snapshot, &restored})
        for (const std::uint64_t id : ids_of(*copy)) EXPECT_TRUE(seen.insert(id).second) << id;
    EXPECT_EQ(ids_of(project), before);  // the original keeps its own
}

// Moves keep identities: swapped notes (moved up), the notes after an erased
// one, the notes of a list that grew into new memory, a project moved in.
TEST(RunIds, AMovedRecordKeepsItsIdentity) {
    Notes notes = {Note{"a", "", true}, Note{"b", "", true}, Note{"c", "", true}};
    notes.shrink_to_fit();
    const std::vector<std::uint64_t> ids = ids_of(notes);

    std::swap(notes[0], notes[1]);
    EXPECT_EQ(ids_of(notes), (std::vector{ids[1], ids[0], ids[2]}));
    notes.erase(notes.begin());
    EXPECT_EQ(ids_of(notes), (std::vector{ids[0], ids[2]}));
    notes.shrink_to_fit();
    const Note* memory = notes.data();
    notes.push_back(Note{"d", "", true});
    ASSERT_NE(notes.data(), memory);
    EXPECT_EQ(notes[0].id.value(), ids[0]);
    EXPECT_EQ(notes[1].id.value(), ids[2]);

    Project opened = small_project();
    const std::vector<std::uint64_t> opened_ids = ids_of(opened);
    Project project = default_project();
    project = std::move(opened);
    EXPECT_EQ(ids_of(project), opened_ids);
}

// What a move leaves behind is another text: it shares no identity with
// the record that took its own.
TEST(RunIds, AMovedFromRecordDrawsANewIdentity) {
    Note note{"a", "", true};
    const std::uint64_t id = note.id.value();
    Note taken = std::move(note);
    EXPECT_EQ(taken.id.value(), id);
    EXPECT_NE(note.id.value(), id);
}

}  // namespace
}  // namespace tessarel
