/*
 * Tests the reader for the legacy B0002 format. A LegacyWriter serializes a QuilVersionB0002 (tag,
 * current project, snapshots) to bytes, and read_quil_version_b0002 must return an equal value for
 * the same zone. Other cases show that field values are taken without range checks and that
 * moments are converted into the reader's zone. They also show that the first malformed bool,
 * moment, variant index or count, or an early end, stops the read with a specific ReadErrorKind
 * and message. Lower-level tests call the list and record readers on a ByteReader directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "legacy_formats/read_b0002.h"
#include "legacy_samples.h"
#include "legacy_writer.h"

namespace tessarel {
namespace {

using testing::legacy_project0002;
using testing::LegacyWriter;

// Dereferences without a check, so the zone database must know Europe/Berlin.
TimeZone berlin() { return *TimeZone::named("Europe/Berlin"); }

// Each snapshot is built from a distinct name ("snap0", "snap1", ...), so a comparison also
// catches snapshots read in the wrong order.
QuilVersionB0002 sample_file(std::size_t snapshots) {
    QuilVersionB0002 file{"B0002", legacy_project0002("current", berlin()), {}};
    for (std::size_t i = 0; i < snapshots; ++i) {
        file.snapshots.push_back(legacy_project0002("snap" + std::to_string(i), berlin()));
    }
    return file;
}

// The whole value must round-trip, and snapshot 2's record reads "snap2 record". The sample
// projects use AnotherPerson, not the default Myself, so the choice field is really exercised.
TEST(LegacyB0002Read, ReadsEveryFieldBackInFileOrder) {
    const QuilVersionB0002 file = sample_file(3);
    const Bytes bytes = LegacyWriter().b0002(file);
    const auto read = read_quil_version_b0002(bytes, berlin());
    ASSERT_TRUE(read.ok()) << read.error().text;
    EXPECT_EQ(read.value(), file);
    ASSERT_EQ(read.value().snapshots.size(), 3u);
    EXPECT_EQ(read.value().snapshots[2].record, "snap2 record");
    EXPECT_EQ(read.value().project.scripting.choice, ScriptingChoice::AnotherPerson);
}

// A B0002 note stores only its text and flag. The hint handed to the writer is dropped and comes
// back empty.
TEST(LegacyB0002Read, NotesAreReadWithAnEmptyHint) {
    QuilVersionB0002 file = sample_file(0);
    file.project.idea.notes = {Note{"text", "a hint that is never stored", true}};
    const auto read = read_quil_version_b0002(LegacyWriter().b0002(file), berlin());
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.value().project.idea.notes.size(), 1u);
    EXPECT_EQ(read.value().project.idea.notes[0], (Note{"text", "", true}));
}

// An impossible date (February 30), an out-of-range year and month, a huge negative duration, a
// wrong tag, and an empty record and partner list all read back unchanged, so the reader checks
// only the encoding.
TEST(LegacyB0002Read, ValuesAreTakenAsTheyAre) {
    QuilVersionB0002 file = sample_file(0);
    file.tag = "not the tag";
    file.project.funding_program.deadline.month = 2;
    file.project.funding_program.deadline.day = 30;
    file.project.funding_program.start.year = -7;
    file.project.funding_program.start.month = 99;
    file.project.funding_program.duration = -1e30f;
    file.project.record.clear();
    file.project.team.partners.clear();
    Bytes bytes = LegacyWriter().b0002(file);
    bytes.insert(bytes.end(), {0xFF, 0x00, 0x13});  // trailing bytes are not read
    const auto read = read_quil_version_b0002(bytes, berlin());
    ASSERT_TRUE(read.ok()) << read.error().text;
    EXPECT_EQ(read.value(), file);
    EXPECT_TRUE(read.value().snapshots.empty());
}

// Worked example: 10:30:00.25+05:00 is 05:30:00.25 UTC. In Berlin in January (UTC+1), that is
// 06:30:00.25 with a 3600-second offset and 250000 microseconds. The start date is written with
// the same moment text.
TEST(LegacyB0002Read, MomentIsTheSameInstantInTheLocalZone) {
    QuilVersionB0002 file = sample_file(0);
    LegacyWriter writer;
    writer.moment_text = "2024-01-15T10:30:00.25+05:00";
    const auto read = read_quil_version_b0002(writer.b0002(file), berlin());
    ASSERT_TRUE(read.ok()) << read.error().text;
    const LocalMoment moment = read.value().project.funding_program.deadline.moment;
    EXPECT_EQ(moment.offset, std::chrono::hours(1));
    EXPECT_EQ(local_fields(moment), (LocalDateTime{2024, 1, 15, 6, 30, 0, 250000, 3600}));
    EXPECT_EQ(read.value().project.funding_program.start.moment, moment);

    // writer.bytes still holds the bytes written above. Reading them in UTC keeps the instant and
    // gives a zero offset.
    const auto in_utc = read_quil_version_b0002(writer.bytes, TimeZone::utc());
    ASSERT_TRUE(in_utc.ok());
    EXPECT_EQ(in_utc.value().project.funding_program.deadline.moment.instant, moment.instant);
    EXPECT_EQ(in_utc.value().project.funding_program.deadline.moment.offset.count(), 0);
}

// One failing input: a configured writer plus the expected kind and text. An empty text checks
// only the kind. The snapshot count defaults to 1.
struct Failure {
    const char* what;
    LegacyWriter writer;
    ReadErrorKind kind;
    std::string text;
    std::size_t snapshots = 1;
};

LegacyWriter with_moment(std::string text) {
    LegacyWriter w;
    w.moment_text = std::move(text);
    return w;
}
// Selects which written bool, counted from zero across the file, the writer corrupts; the expected
// message shows the value found is 2.
LegacyWriter with_bad_tick(std::size_t at) {
    LegacyWriter w;
    w.bad_tick_at = at;
    return w;
}
// Selects which length prefix, counted in write order, the writer replaces; the cases below name
// the value 2^40.
LegacyWriter with_huge_count(std::size_t at) {
    LegacyWriter w;
    w.huge_count_at = at;
    return w;
}

TEST(LegacyB0002Read, FirstFailureEndsTheWholeRead) {
    const std::string bad_bool = "invalid u8 while decoding bool, expected 0 or 1, found 2";
    // The number of bools in a one-snapshot file, so the cases can corrupt the first, a middle and
    // the last.
    const std::size_t ticks = [] {
        LegacyWriter w;
        w.b0002(sample_file(1));
        return w.ticks_written();
    }();
    // The last count of a file without snapshots is the snapshot count; with one snapshot it is
    // that of the snapshot's last note list. Either way the file ends soon after it.
    const auto last_count = [](std::size_t snapshots) {
        LegacyWriter w;
        w.b0002(sample_file(snapshots));
        // counts_written() - 1 is the zero-based position of the last count written.
        return w.counts_written() - 1;
    };
    std::vector<Failure> cases = {
        {"first tick", with_bad_tick(0), ReadErrorKind::InvalidBool, bad_bool},
        {"a middle tick", with_bad_tick(ticks / 2), ReadErrorKind::InvalidBool, bad_bool},
        {"last tick", with_bad_tick(ticks - 1), ReadErrorKind::InvalidBool, bad_bool},
        {"moment without offset", with_moment("2024-01-15T10:30:00"), ReadErrorKind::Message, ""},
        {"moment with trailing text", with_moment("2024-01-15T10:30:00Z!"), ReadErrorKind::Message, ""},
        {"empty moment", with_moment(""), ReadErrorKind::Message, ""},
        {"moment not utf-8", with_moment("2024\xff"), ReadErrorKind::InvalidUtf8,
         "string is not valid utf8: invalid utf-8 sequence of 1 bytes from index 4"},
        {"2^40 notes", with_huge_count(last_count(1)), ReadErrorKind::EndOfInput, "io error: unexpected end of file"},
        {"2^40 snapshots", with_huge_count(last_count(0)), ReadErrorKind::EndOfInput,
         "io error: unexpected end of file", 0},
    };
    // A huge count fails as an unexpected end of file, because the elements it promises are not in
    // the data.
    for (auto& c : cases) {
        const Bytes bytes = c.writer.b0002(sample_file(c.snapshots));
        const auto read = read_quil_version_b0002(bytes, berlin());
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(read.error().kind, c.kind) << c.what << ": " << read.error().text;
        // The malformed-moment cases leave the message text open and require only that it is
        // nonempty.
        if (!c.text.empty()) EXPECT_EQ(read.error().text, c.text) << c.what;
        EXPECT_FALSE(read.error().text.empty()) << c.what;
    }
}

// ScriptingChoice has valid indices 0 to 2. A 3 stored in a snapshot ends the read with the
// out-of-range variant message.
TEST(LegacyB0002Read, ScriptingChoiceIsBoundedByThree) {
    QuilVersionB0002 file = sample_file(1);
    file.snapshots[0].scripting.choice = static_cast<ScriptingChoice>(3);
    const auto read = read_quil_version_b0002(LegacyWriter().b0002(file), berlin());
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().text, "invalid value: integer `3`, expected variant index 0 <= i < 3");
}

// Every prefix shorter than the full file, the empty one included, must fail as EndOfInput and
// never with another kind.
TEST(LegacyB0002Read, EveryCutShortFileFailsAtTheEnd) {
    const Bytes bytes = LegacyWriter().b0002(sample_file(1));
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const auto read = read_quil_version_b0002(ByteSpan(bytes.data(), size), berlin());
        ASSERT_FALSE(read.ok()) << size;
        ASSERT_EQ(read.error().kind, ReadErrorKind::EndOfInput) << size;
    }
}

// A count of 2^40 is followed by one note. The reader takes that note and then hits the end of
// input. The capacity it reserved from the count must stay within LIST_RESERVE_LIMIT bytes.
TEST(LegacyB0002Read, HugeNoteCountReservesAtMostOneMebibyte) {
    LegacyWriter w;
    w.u64(std::uint64_t{1} << 40);
    w.note(Note{"only one", "", true});
    ByteReader reader(w.bytes);
    const std::vector<Note0002> notes = read_note0002_list(reader);
    ASSERT_TRUE(reader.failed());
    EXPECT_EQ(reader.error()->kind, ReadErrorKind::EndOfInput);
    EXPECT_LE(notes.capacity() * sizeof(Note0002), LIST_RESERVE_LIMIT);
}

TEST(LegacyB0002Read, RecordReadersNameTheirRecordWhenHandedTooFewElements) {
    // Enough well-formed bytes for any record's first fields.
    LegacyWriter w;
    w.b0002(sample_file(0));
    w.b0002(sample_file(0));
    const Bytes bytes = w.bytes;
    const TimeZone zone = berlin();
    struct Case {
        std::string expected;
        std::function<void(ByteReader&)> read;
    };
    // Each record reader is handed fewer elements than its record has (3, 14, 8, 11, 2, 4). It
    // must fail as a Message naming the record and both counts, not as EndOfInput.
    const std::vector<Case> cases = {
        {"invalid length 2, expected tuple struct QuilVersionB0002 with 3 elements",
         [&](ByteReader& r) { read_quil_version_b0002_record(r, zone, 2); }},
        {"invalid length 0, expected struct ProjectVersion0002 with 14 elements",
         [&](ByteReader& r) { read_project_version0002(r, zone, 0); }},
        {"invalid length 2, expected struct Programme0002 with 8 elements",
         [&](ByteReader& r) { read_programme0002(r, zone, 2); }},
        {"invalid length 3, expected struct Partner0002 with 11 elements",
         [](ByteReader& r) { read_partner0002(r, 3); }},
        {"invalid length 1, expected struct Note0002 with 2 elements", [](ByteReader& r) { read_note0002(r, 1); }},
        {"invalid length 0, expected struct Date with 4 elements", [&](ByteReader& r) { read_date(r, zone, 0); }},
    };
    for (const auto& c : cases) {
        ByteReader reader(bytes);
        c.read(reader);
        ASSERT_TRUE(reader.failed()) << c.expected;
        EXPECT_EQ(reader.error()->kind, ReadErrorKind::Message);
        EXPECT_EQ(reader.error()->text, c.expected);
    }
}

}  // namespace
}  // namespace tessarel
