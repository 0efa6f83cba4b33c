/*
 * Tests how a saved store is opened back into a Project. Round-trip tests pass a project through
 * project_to_store, serialize_store, read_store and project_from_store, then compare it with
 * as_reopened, which predicts what a save keeps: titles and ticks stay, index lists return to
 * their defaults, notes shrink to visible_notes with hints cleared, and dates are rebuilt from
 * year, month and day. The other tests build B0004 stores by hand with store_with and the chunk
 * helpers. They check how project_from_store places each chunk by its parent index and kind,
 * passes over chunks that name no place, applies chunks in file order, and handles impossible or
 * skipped dates, in a given zone or in the zone set through TZ.
 */
#include "store/open.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "model/defaults.h"
#include "sample_project.h"
#include "scoped_tz.h"
#include "store/save.h"

namespace tessarel {
namespace {

using testing::sample_project;

TimeZone zone(const char* name) { return TimeZone::named(name).value(); }

// Brings a list to the form a save leaves: only what visible_notes returns, each note with an
// empty hint.
void keep_ticked(Notes& notes) {
    notes = visible_notes(notes);
    for (Note& n : notes) n.hint.clear();
}

// The date a save gives back: the stored year, month and day made into a moment again by
// date_from_ymd, at 00:01:01 local as a later test shows, so the original time of day is lost.
Date rebuilt(const Date& d, const TimeZone& z) { return date_from_ymd(d.year, d.month, d.day, z).value(); }

// What a project must look like after saving and opening it.
Project as_reopened(Project p, const TimeZone& z) {
    const Project fresh = default_project(z);
    // Every index list, including each participant's below, is reset to its default, because a
    // reopened project does not keep order or tiers.
    p.index_list = fresh.index_list;
    p.idea.index_list = fresh.idea.index_list;
    p.scope.index_list = fresh.scope.index_list;
    p.team.index_list = fresh.team.index_list;
    p.outcomes.index_list = fresh.outcomes.index_list;
    p.timeline.index_list = fresh.timeline.index_list;
    p.budget.index_list = fresh.budget.index_list;
    // Every note list held directly by a section is brought to its saved form; the lists inside
    // references, programmes and participants follow below.
    for (Notes* n :
         {&p.working_name.notes,     &p.idea.introduction,    &p.idea.main_idea,           &p.idea.abstract,
          &p.idea.short_description, &p.scope.partner_tasks,  &p.scope.objectives,         &p.scope.activities,
          &p.scope.work_plan,        &p.scope.tasks,          &p.timeline.milestones,      &p.scripting.notes,
          &p.team.project_team,      &p.team.project_leader,  &p.team.industrial_partners, &p.team.cooperation,
          &p.prelim_results.notes,   &p.methodology.notes,    &p.outcomes.results,         &p.outcomes.impact,
          &p.outcomes.dissemination, &p.literature.notes,     &p.resources.existing,       &p.resources.additional,
          &p.budget.personnel,       &p.budget.facilities,    &p.budget.materials,         &p.budget.workshops,
          &p.budget.overheads,       &p.budget.miscellaneous, &p.attachments.notes_1,      &p.attachments.notes_2,
          &p.attachments.notes_3}) {
        keep_ticked(*n);
    }
    for (Reference& r : p.idea.key_references.references) keep_ticked(r.source_details);
    for (Reference& r : p.literature.references) keep_ticked(r.source_details);
    for (Programme& g : p.funding.programmes) {
        keep_ticked(g.annotation);
        // Deadlines and the timeline start are rebuilt from their day fields, as the reopened
        // project gets them.
        g.deadline = rebuilt(g.deadline, z);
    }
    for (Participant& m : p.team.participants) {
        m.index_list = default_participant_index_list();
        for (Notes* n : {&m.contribution, &m.team, &m.cv, &m.resources, &m.budget}) keep_ticked(*n);
    }
    p.timeline.start = rebuilt(p.timeline.start, z);
    return p;
}

Project reopen(const Project& p, const TimeZone& z) {
    // Goes through the byte form as well, so serialization and parsing are tested along with the
    // store conversion.
    const Bytes bytes = serialize_store(project_to_store(p));
    auto store = read_store(bytes);
    EXPECT_TRUE(store.ok());
    return project_from_store(std::move(store).value(), z);
}

TEST(Open, SaveThenOpenGivesBackEverythingThatIsKept) {
    // Three zones with different offsets, among them Kolkata's half-hour +05:30 and Santiago's
    // negative one.
    for (const char* name : {"Europe/Berlin", "America/Santiago", "Asia/Kolkata"}) {
        const TimeZone z = zone(name);
        const Project original = sample_project(z);
        const Project opened = reopen(original, z);
        EXPECT_EQ(opened, as_reopened(original, z)) << name;
        const LocalDateTime start = local_fields(opened.timeline.start.moment);
        // The sample's timeline start, 9 March 2025, comes back at 00:01:01 local in each zone;
        // the offset is taken from the result rather than fixed.
        EXPECT_EQ(start, (LocalDateTime{2025, 3, 9, 0, 1, 1, 0, start.offset_seconds})) << name;
        EXPECT_EQ(opened.funding.programmes[0].deadline.year, 2024);
    }
}

TEST(Open, FreshProjectRoundTripsToTheFreshProject) {
    const TimeZone z = zone("Europe/Berlin");
    const Project fresh = default_project(z);
    Project opened = reopen(fresh, z);
    // A fresh project's start is not at 00:01:01, so only its rebuilt moment can match; after that
    // check the start is copied over so the rest compares with plain equality.
    EXPECT_EQ(opened.timeline.start.moment, rebuilt(fresh.timeline.start, z).moment);
    opened.timeline.start = fresh.timeline.start;
    EXPECT_EQ(opened, fresh);
}

Store store_with(std::vector<Chunk> chunks) {
    Store s;
    // Every hand-built store uses format B0004; a later test checks that resolution 0 is taken
    // unchanged.
    s.format = "B0004";
    s.owner = {"o1", "o2"};
    s.record = "rec";
    s.resolution = 0;
    s.chunks = std::move(chunks);
    return s;
}

// A chunk with no parent applies to the section numbered by its address; address 0 sets the
// working name's title and tick in these tests.
Chunk section_chunk(std::uint64_t address, std::string title, bool visible) {
    Chunk c;
    c.address = address;
    c.title = std::move(title);
    c.visible = visible;
    return c;
}

// With a Section parent, `index` is the section number and `address` picks the part; with a field
// kind, `index` is the item's position in its list and `address` is the field number.
Chunk child(std::uint64_t index, ParentKind kind, std::uint64_t address) {
    Chunk c;
    c.address = address;
    c.parent = ChunkParent{index, kind};
    return c;
}

Chunk with_notes(Chunk c, std::vector<std::string> texts) {
    // Every note added is ticked and has an empty hint.
    for (auto& t : texts) c.body.notes.push_back(Note{t, "", true});
    return c;
}

Chunk with_text(Chunk c, std::string text) {
    c.body.text = std::move(text);
    return c;
}

Chunk with_date(Chunk c, std::int32_t y, std::uint32_t m, std::uint32_t d) {
    c.body.date = {y, m, d};
    return c;
}

TEST(Open, EmptyStoreGivesTheFreshProjectWithItsHeader) {
    const TimeZone z = TimeZone::utc();
    Project p = project_from_store(store_with({}), z);
    EXPECT_EQ(p.owner, (Owner{"o1", "o2"}));
    EXPECT_EQ(p.record, "rec");
    EXPECT_EQ(p.resolution, 0u);  // taken unchanged
    Project fresh = default_project(z);
    fresh.owner = p.owner;
    fresh.record = p.record;
    fresh.resolution = 0;
    // The timeline start is copied over because a fresh project's start depends on when it is
    // made.
    fresh.timeline.start = p.timeline.start;
    EXPECT_EQ(p, fresh);
}

TEST(Open, ChunksThatNameNoPlaceArePassedOver) {
    const TimeZone z = TimeZone::utc();
    const ParentKind S = ParentKind::Section;
    const Project fresh = default_project(z);
    // Each entry is applied alone, followed by a chunk for the working name, so the test shows
    // that a misplaced chunk changes nothing and does not stop the next chunk; addresses 14 and ~0
    // lie past the last section.
    const Chunk nowhere[] = {
        section_chunk(14, "x", true),
        section_chunk(~0ull, "x", true),
        with_notes(child(0, S, 1), {"x"}),  // working name has one part
        with_notes(child(4, S, 3), {"x"}),  // timeline has three
        with_notes(child(6, S, 4), {"x"}),  // participants have no part chunk
        with_notes(child(14, S, 0), {"x"}),
        with_notes(child(13, S, 3), {"x"}),
        with_notes(child(12, S, 6), {"x"}),
        child(3, ParentKind::KeyReference, 0),
        child(5, ParentKind::Participant, 0),
        child(4, ParentKind::LiteratureReference, 0),
        with_text(child(5, ParentKind::ProgrammeField, 1), "x"),
        with_text(child(0, ParentKind::ParticipantField, 0), "x"),  // no participant yet
        with_text(child(0, ParentKind::KeyReferenceField, 0), "x"),
        with_text(child(0, ParentKind::LiteratureReferenceField, 0), "x"),
    };
    for (const Chunk& c : nowhere) {
        Chunk applied = section_chunk(0, "after", true);
        Project p = project_from_store(store_with({c, applied}), z);
        p.timeline.start = fresh.timeline.start;
        Project expected = fresh;
        expected.owner = p.owner;
        expected.record = p.record;
        expected.resolution = 0;
        expected.working_name.title = "after";
        expected.working_name.visible = true;
        // The message gives the parent kind (or -1 for a section chunk) and the address, to tell
        // which entry failed.
        EXPECT_EQ(p, expected) << (c.parent ? static_cast<int>(c.parent->kind) : -1) << " " << c.address;
    }
}

TEST(Open, FieldNumbersBeyondTheItemsFieldsArePassedOver) {
    const TimeZone z = TimeZone::utc();
    Project p = project_from_store(
        store_with({child(2, ParentKind::Section, 0), with_text(child(0, ParentKind::ProgrammeField, 3), "x"),
                    child(4, ParentKind::Participant, 0), with_text(child(0, ParentKind::ParticipantField, 10), "x"),
                    child(1, ParentKind::LiteratureReference, 0),
                    with_text(child(0, ParentKind::LiteratureReferenceField, 2), "x")}),
        z);
    ASSERT_EQ(p.funding.programmes.size(), 1u);
    EXPECT_EQ(p.funding.programmes[0].hyperlink, "");
    ASSERT_EQ(p.team.participants.size(), 1u);
    EXPECT_EQ(p.team.participants[0].role, "");
    ASSERT_EQ(p.literature.references.size(), 1u);
    EXPECT_EQ(p.literature.references[0].hyperlink, "");
}

TEST(Open, ItemsAreAppendedInFileOrderWhateverTheirAddress) {
    const TimeZone z = TimeZone::utc();
    Chunk first = child(2, ParentKind::Section, 7);
    first.title = "seven";
    first.visible = true;
    // `visible` is not set here, so the second programme stays unticked.
    Chunk second = child(2, ParentKind::Section, 3);
    second.title = "three";
    Project p =
        project_from_store(store_with({first, second, with_text(child(1, ParentKind::ProgrammeField, 1), "link of 1"),
                                       with_text(child(5, ParentKind::ProgrammeField, 1), "nowhere")}),
                           z);
    ASSERT_EQ(p.funding.programmes.size(), 2u);
    EXPECT_EQ(p.funding.programmes[0].title, "seven");
    EXPECT_TRUE(p.funding.programmes[0].visible);
    EXPECT_EQ(p.funding.programmes[1].title, "three");
    EXPECT_FALSE(p.funding.programmes[1].visible);
    EXPECT_EQ(p.funding.programmes[1].hyperlink, "link of 1");
    EXPECT_EQ(p.funding.programmes[0].hyperlink, "");
    // New programmes carry today's date until a deadline chunk sets one.
    EXPECT_EQ(p.funding.programmes[0].deadline, p.funding.programmes[1].deadline);
}

TEST(Open, FieldChunkAppliesOnlyAfterItsItem) {
    const TimeZone z = TimeZone::utc();
    Chunk member = child(4, ParentKind::Participant, 0);
    member.title = "Ada";
    // The first field chunk comes before any participant exists and is passed over; field 3 then
    // sets the country of the participant added by the middle chunk, whose title becomes its name.
    Project p = project_from_store(store_with({with_text(child(0, ParentKind::ParticipantField, 3), "early"), member,
                                               with_text(child(0, ParentKind::ParticipantField, 3), "late")}),
                                   z);
    ASSERT_EQ(p.team.participants.size(), 1u);
    EXPECT_EQ(p.team.participants[0].name, "Ada");
    EXPECT_EQ(p.team.participants[0].country, "late");
    EXPECT_EQ(p.team.participants[0].index_list, default_participant_index_list());
}

TEST(Open, LaterChunkForTheSameListWins) {
    const TimeZone z = TimeZone::utc();
    // The second chunk replaces the whole impact list rather than adding to it, so only "c"
    // remains.
    Project p = project_from_store(store_with({with_notes(child(9, ParentKind::Section, 1), {"a", "b"}),
                                               with_notes(child(9, ParentKind::Section, 1), {"c"})}),
                                   z);
    ASSERT_EQ(p.outcomes.impact.size(), 1u);
    EXPECT_EQ(p.outcomes.impact[0].note, "c");
}

TEST(Open, PartChunkTakesOnlyItsValue) {
    const TimeZone z = TimeZone::utc();
    // For a notes part, the chunk's title, tick and text are ignored. Key references (idea part 4)
    // form a titled item, so their chunk supplies a title and a tick, the duration part reads
    // body.number and the scripting part reads body.choice.
    Chunk notes = with_notes(child(3, ParentKind::Section, 2), {"act"});
    notes.title = "ignored";
    notes.visible = true;
    notes.body.text = "ignored";
    Chunk refs = child(1, ParentKind::Section, 4);
    refs.title = "My Refs";
    refs.visible = true;
    Chunk duration = child(4, ParentKind::Section, 1);
    duration.body.number = 1.5f;
    Chunk choice = child(5, ParentKind::Section, 0);
    choice.body.choice = ScriptingChoice::Jointly;
    Project p = project_from_store(store_with({notes, refs, duration, choice}), z);
    EXPECT_EQ(p.scope.activities.size(), 1u);
    EXPECT_EQ(p.scope.title, default_scope().title);
    EXPECT_FALSE(p.scope.visible);
    EXPECT_EQ(p.idea.key_references.title, "My Refs");
    EXPECT_TRUE(p.idea.key_references.visible);
    EXPECT_EQ(p.timeline.duration, 1.5f);
    EXPECT_EQ(p.scripting.choice, ScriptingChoice::Jointly);
}

TEST(Open, ImpossibleOrSkippedDatesArePassedOver) {
    struct Case {
        const char* zone;
        std::int32_t y;
        std::uint32_t m, d;
        bool applied;
    };
    // 2024 is a leap year, so 29 February applies and 30 February does not; month 0 and year 40000
    // are out of range.
    const Case cases[] = {
        {"UTC", 2024, 2, 30, false},
        {"UTC", 2024, 2, 29, true},
        {"UTC", 2024, 0, 10, false},
        {"UTC", 40000, 1, 1, false},
        {"Atlantic/Azores", 2021, 3, 28, false},  // clocks jump from 00:00 to 01:00
        {"America/Havana", 2021, 3, 14, false},
        {"Atlantic/Azores", 2021, 10, 31, false},  // 00:01:01 occurs twice
        {"Atlantic/Azores", 2021, 3, 27, true},
    };
    for (const Case& c : cases) {
        const TimeZone z = zone(c.zone);
        // `before` and `after` bracket the moment the project is made, so a kept date's moment
        // must fall between them.
        const LocalMoment before = now_local(z);
        // The order is timeline start date, a new programme, that programme's deadline (field 2),
        // then a working-name chunk, which must still apply after a rejected date.
        Project p = project_from_store(
            store_with({with_date(child(4, ParentKind::Section, 0), c.y, c.m, c.d), child(2, ParentKind::Section, 0),
                        with_date(child(0, ParentKind::ProgrammeField, 2), c.y, c.m, c.d),
                        section_chunk(0, "still applied", false)}),
            z);
        const Date& start = p.timeline.start;
        const Date& deadline = p.funding.programmes.at(0).deadline;
        EXPECT_EQ(p.working_name.title, "still applied");
        if (c.applied) {
            EXPECT_EQ(start, date_from_ymd(c.y, c.m, c.d, z).value()) << c.zone << c.y << c.m << c.d;
            // An applied date gives the deadline the same Date as the timeline start.
            EXPECT_EQ(deadline, start);
        } else {
            // Both keep today's date, as of the moment the project was made (read once, so a run
            // that crosses midnight still agrees with itself).
            const LocalMoment after = now_local(z);
            for (const Date* kept : {&start, &deadline}) {
                EXPECT_LE(before.instant, kept->moment.instant) << c.zone << " " << c.y << "-" << c.m << "-" << c.d;
                EXPECT_LE(kept->moment.instant, after.instant);
                const LocalDateTime local = local_fields(kept->moment);
                EXPECT_EQ(kept->year, local.year);
                EXPECT_EQ(kept->month, local.month);
                EXPECT_EQ(kept->day, local.day);
            }
        }
    }
}

TEST(Open, DateFromYmdIsOneMinuteOneSecondPastLocalMidnight) {
    const TimeZone z = zone("America/Santiago");
    const std::optional<Date> d = date_from_ymd(2024, 1, 31, z);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->year, 2024);
    EXPECT_EQ(d->month, 1u);
    EXPECT_EQ(d->day, 31u);
    // 31 January 2024 falls in Santiago's summer time, at an offset of -3 hours, and the moment is
    // 00:01:01 local.
    EXPECT_EQ(local_fields(d->moment), (LocalDateTime{2024, 1, 31, 0, 1, 1, 0, -3 * 3600}));
    EXPECT_FALSE(date_from_ymd(2021, 9, 5, z));
    EXPECT_TRUE(date_from_ymd(2050, 12, 31, z));
    // Year -32767 is still in range, while year 40000 (in the earlier test) is not.
    EXPECT_TRUE(date_from_ymd(-32767, 1, 1, z));
}

class OpenInMachineZone : public ::testing::Test {
protected:
    // ScopedTz sets the machine zone to the Azores for the life of each test.
    ScopedTz tz_{"Atlantic/Azores"};
};

TEST_F(OpenInMachineZone, UsesTheZoneOfTheTzVariable) {
    // Without a zone argument these calls use the machine zone: 28 March 2021 is rejected, as in
    // the Azores case above, and 29 March applies at offset zero, the islands' summer time.
    EXPECT_FALSE(date_from_ymd(2021, 3, 28));
    Project p = project_from_store(store_with({with_date(child(4, ParentKind::Section, 0), 2021, 3, 29)}));
    EXPECT_EQ(p.timeline.start.day, 29u);
    EXPECT_EQ(p.timeline.start.moment.offset, std::chrono::hours{0});
}

}  // namespace
}  // namespace tessarel
