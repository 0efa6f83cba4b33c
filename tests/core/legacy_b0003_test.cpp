/*
 * Tests the B0003 legacy reader by writing sample files with LegacyWriter and reading them back
 * with read_quil_version_b0003 in the Berlin zone. The round-trip tests compare the whole read
 * value with the written file. The failure tests damage the bytes in one place each: a replaced
 * variety word, a bad tick, a huge count, an invalid moment or a truncation. They then check the
 * error kind and its exact text. The lower-level tests call read_segment0003, read_segment_variety
 * and each record reader directly on a ByteReader. They check how many bytes were consumed or
 * which error the reader holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "legacy_formats/read_b0003.h"
#include "legacy_samples.h"
#include "legacy_writer.h"

namespace tessarel {
namespace {

using testing::legacy_project0003;
using testing::LegacyWriter;

// The optional from the named lookup is dereferenced directly, so these tests need a zone database
// that knows Europe/Berlin. The same zone builds the samples and reads them, so moments compare
// equal.
TimeZone berlin() { return *TimeZone::named("Europe/Berlin"); }

// Each project is built from its own label: "current" for the file's project, then "snap0",
// "snap1" and so on. A field read into the wrong snapshot then shows up as a wrong label.
QuilVersionB0003 sample_file(std::size_t snapshots) {
    QuilVersionB0003 file{"B0003", legacy_project0003("current", berlin()), {}};
    for (std::size_t i = 0; i < snapshots; ++i) {
        file.snapshots.push_back(legacy_project0003("snap" + std::to_string(i), berlin()));
    }
    return file;
}

// Besides full equality, two concrete values are pinned. The resolution is 3, and the second
// snapshot's record is "snap1 record", derived from its label.
TEST(LegacyB0003Read, ReadsEveryFieldBackInFileOrder) {
    const QuilVersionB0003 file = sample_file(3);
    const Bytes bytes = LegacyWriter().b0003(file);
    const auto read = read_quil_version_b0003(bytes, berlin());
    ASSERT_TRUE(read.ok()) << read.error().text;
    EXPECT_EQ(read.value(), file);
    EXPECT_EQ(read.value().project.resolution, 3u);
    EXPECT_EQ(read.value().snapshots[1].record, "snap1 record");
}

// These values are ones a stricter reader could reject: resolution 0, a tier of 999, a participant
// with an empty index list, and day 31 of month 4, which is not a calendar day. The reader must
// take them as stored. The one 0xFF byte appended after the writer's output must stay unread.
TEST(LegacyB0003Read, TakesAnyValueAndIgnoresTrailingBytes) {
    QuilVersionB0003 file = sample_file(0);
    file.tag = "B0003 with a tail";
    file.project.resolution = 0;
    file.project.index_list = {Segment{SegmentVariety::section(VarietyKind::Attachments), 0},
                               Segment{SegmentVariety::participant(ParticipantPart::Team), 999}};
    file.project.timeline.start.day = 31;
    file.project.timeline.start.month = 4;
    file.project.team.participants[0].index_list.clear();
    Bytes bytes = LegacyWriter().b0003(file);
    bytes.push_back(0xFF);
    const auto read = read_quil_version_b0003(bytes, berlin());
    ASSERT_TRUE(read.ok()) << read.error().text;
    EXPECT_EQ(read.value(), file);
}

// The hint is not part of a stored note. A note written with a hint comes back with an empty hint,
// while its title and tick survive.
TEST(LegacyB0003Read, NotesAreReadWithAnEmptyHint) {
    QuilVersionB0003 file = sample_file(0);
    file.project.scope.tasks = {Note{"t", "never stored", false}};
    const auto read = read_quil_version_b0003(LegacyWriter().b0003(file), berlin());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().project.scope.tasks, (std::vector<Note>{Note{"t", "", false}}));
}

// Each case lists the u32 words of one variety. One word gives a top-level kind. Kinds 15 to 20
// add a part word. Team part 5 adds a third word for the participant part. For example, {19, 5, 2}
// reads as team, then participant, then Cv.
TEST(LegacyB0003Read, StoredVarietiesTakeTheirPayloadAndNothingMore) {
    struct Case {
        std::vector<std::uint32_t> words;
        SegmentVariety expected;
    };
    const Case cases[] = {
        {{0}, SegmentVariety::section(VarietyKind::Attachments)},
        {{13}, SegmentVariety::section(VarietyKind::WorkingName)},
        {{14}, SegmentVariety::inert()},
        {{15, 5}, SegmentVariety::budget(BudgetPart::Workshops)},
        {{16, 4}, SegmentVariety::idea(IdeaPart::ShortDescription)},
        {{17, 2}, SegmentVariety::outcomes(OutcomesPart::Dissemination)},
        {{18, 4}, SegmentVariety::scope(ScopePart::WorkPlan)},
        {{19, 4}, SegmentVariety::team(TeamPart::ProjectTeam)},
        {{19, 5, 2}, SegmentVariety::participant(ParticipantPart::Cv)},
        {{19, 5, 4}, SegmentVariety::participant(ParticipantPart::Team)},
        {{20, 1}, SegmentVariety::timeline(TimelinePart::Schedule)},
    };
    for (const auto& c : cases) {
        LegacyWriter w;
        for (std::uint32_t word : c.words) w.u32(word);
        // This u64 is the segment's tier. It follows the variety words, so the expected segment
        // has tier 3.
        w.u64(3);
        w.u64(0xABCD);  // the next value, left unread
        ByteReader reader(w.bytes);
        const Segment segment = read_segment0003(reader);
        ASSERT_FALSE(reader.failed()) << c.words[0] << ": " << reader.error()->text;
        EXPECT_EQ(segment, (Segment{c.expected, 3})) << c.words[0];
        // The consumed size must be 4 bytes per variety word plus 8 for the tier. For {19, 5, 2}
        // that is 4*3+8 = 20, which proves the reader stopped before the 0xABCD value.
        EXPECT_EQ(w.bytes.size() - reader.remaining(), 4 * c.words.size() + 8) << c.words[0];
    }
}

// A variety word past its range fails with a Message error that names the bound of the level where
// it failed, even when the entry sits deep inside a full file.
TEST(LegacyB0003Read, OutOfRangeVarietiesFailWithTheirBound) {
    struct Case {
        std::vector<std::uint32_t> words;
        std::string text;
    };
    // Builds the expected text for value k against n variants. For example, {15, 6} gives bound(6,
    // 6), because budget parts run from 0 to 5.
    const auto bound = [](long long k, int n) {
        return "invalid value: integer `" + std::to_string(k) + "`, expected variant index 0 <= i < " +
               std::to_string(n);
    };
    // The 0xFFFFFFFF case checks that the word is printed as the unsigned value 4294967295, not as
    // -1.
    const Case cases[] = {
        {{21}, bound(21, 21)},  {{0xFFFFFFFF}, bound(4294967295ll, 21)},
        {{15, 6}, bound(6, 6)}, {{16, 5}, bound(5, 5)},
        {{17, 3}, bound(3, 3)}, {{18, 5}, bound(5, 5)},
        {{19, 6}, bound(6, 6)}, {{19, 5, 5}, bound(5, 5)},
        {{20, 2}, bound(2, 2)},
    };
    for (const auto& c : cases) {
        // The bad entry sits in a snapshot's participant list, deep inside the file.
        QuilVersionB0003 file = sample_file(1);
        // This appends a marker segment (inert variety 14, tier 77) so that its encoding can be
        // found in the written bytes and swapped for each case's words.
        file.snapshots[0].team.participants[0].index_list.push_back(Segment{SegmentVariety::inert(), 77});
        Bytes bytes = LegacyWriter().b0003(file);
        // Replace the marker entry (variety 14, tier 77) by the case's words.
        LegacyWriter marker;
        marker.u32(14);
        marker.u64(77);
        // The marker is 12 bytes, a u32 and a u64. std::search returns the first place where that
        // byte run occurs.
        const auto at = std::search(bytes.begin(), bytes.end(), marker.bytes.begin(), marker.bytes.end());
        ASSERT_NE(at, bytes.end());
        LegacyWriter replacement;
        for (std::uint32_t word : c.words) replacement.u32(word);
        replacement.u64(77);
        // The offset is taken before erasing, because erase invalidates at. The replacement has
        // one to three words, so the file changes size by -0, +4 or +8 bytes.
        const auto offset = at - bytes.begin();
        bytes.erase(at, at + static_cast<std::ptrdiff_t>(marker.bytes.size()));
        bytes.insert(bytes.begin() + offset, replacement.bytes.begin(), replacement.bytes.end());

        const auto read = read_quil_version_b0003(bytes, berlin());
        ASSERT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.error().kind, ReadErrorKind::Message);
        EXPECT_EQ(read.error().text, c.text);
    }
}

// Words that promise another part index but stop there must fail as end of input, not as a bad
// value. The returned variety is ignored; only the reader's state is checked.
TEST(LegacyB0003Read, MissingPartIndexIsAnEndOfInput) {
    for (const std::vector<std::uint32_t> words : {std::vector<std::uint32_t>{15}, std::vector<std::uint32_t>{19, 5}}) {
        LegacyWriter w;
        for (std::uint32_t word : words) w.u32(word);
        ByteReader reader(w.bytes);
        read_segment_variety(reader);
        ASSERT_TRUE(reader.failed());
        EXPECT_EQ(reader.error()->text, "io error: unexpected end of file");
    }
}

// Each block damages one thing in an otherwise valid file and expects the whole read to fail.
TEST(LegacyB0003Read, BadTicksChoicesAndMomentsFailTheWholeRead) {
    QuilVersionB0003 bad_choice = sample_file(1);
    // Only three choices exist, so 3 is the first out-of-range value, matching "0 <= i < 3".
    bad_choice.snapshots[0].scripting.choice = static_cast<ScriptingChoice>(3);
    {
        const auto read = read_quil_version_b0003(LegacyWriter().b0003(bad_choice), berlin());
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().text, "invalid value: integer `3`, expected variant index 0 <= i < 3");
    }
    {
        LegacyWriter w;
        // The writer corrupts the first tick it emits. The expected text shows that it writes the
        // byte 2 where a bool must be 0 or 1.
        w.bad_tick_at = 0;
        const auto read = read_quil_version_b0003(w.b0003(sample_file(1)), berlin());
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().text, "invalid u8 while decoding bool, expected 0 or 1, found 2");
    }
    {
        // The last count of the file: the working name's notes of the only snapshot.
        LegacyWriter probe;
        // The probe's only job is to count how many counts the writer emits for this file, so that
        // huge_count_at can aim at the last one.
        probe.b0003(sample_file(1));
        LegacyWriter w;
        w.huge_count_at = probe.counts_written() - 1;
        const auto read = read_quil_version_b0003(w.b0003(sample_file(1)), berlin());
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, ReadErrorKind::EndOfInput);
    }
    {
        LegacyWriter w;
        // February 30 does not exist, so parsing this moment fails as a Message error rather than
        // as end of input.
        w.moment_text = "2024-02-30T00:01:01+01:00";
        const auto read = read_quil_version_b0003(w.b0003(sample_file(0)), berlin());
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, ReadErrorKind::Message);
    }
}

// Every prefix from 0 bytes up to one byte short must fail as EndOfInput. This includes cuts in
// the middle of a count, a string or a moment.
TEST(LegacyB0003Read, EveryCutShortFileFailsAtTheEnd) {
    const Bytes bytes = LegacyWriter().b0003(sample_file(1));
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const auto read = read_quil_version_b0003(ByteSpan(bytes.data(), size), berlin());
        ASSERT_FALSE(read.ok()) << size;
        ASSERT_EQ(read.error().kind, ReadErrorKind::EndOfInput) << size;
    }
}

TEST(LegacyB0003Read, RecordReadersNameTheirRecordWhenHandedTooFewElements) {
    // Each reader starts on a valid file, so the only cause of failure is the element count handed
    // in. A count below what the record needs gives a message naming the record and its number of
    // elements.
    const Bytes bytes = LegacyWriter().b0003(sample_file(0));
    const TimeZone zone = berlin();
    struct Case {
        std::string expected;
        std::function<void(ByteReader&)> read;
    };
    const std::vector<Case> cases = {
        {"invalid length 1, expected tuple struct QuilVersionB0003 with 3 elements",
         [&](ByteReader& r) { read_quil_version_b0003_record(r, zone, 1); }},
        {"invalid length 0, expected struct ProjectVersion0003 with 18 elements",
         [&](ByteReader& r) { read_project_version0003(r, zone, 0); }},
        {"invalid length 0, expected struct Budget0003 with 9 elements", [](ByteReader& r) { read_budget0003(r, 0); }},
        {"invalid length 0, expected struct Participant0003 with 13 elements",
         [](ByteReader& r) { read_participant0003(r, 0); }},
        {"invalid length 0, expected struct Segment0003 with 2 elements",
         [](ByteReader& r) { read_segment0003(r, 0); }},
        {"invalid length 0, expected struct Date0003 with 4 elements",
         [&](ByteReader& r) { read_date0003(r, zone, 0); }},
        {"invalid length 1, expected struct Note0003 with 2 elements", [](ByteReader& r) { read_note0003(r, 1); }},
    };
    for (const auto& c : cases) {
        ByteReader reader(bytes);
        c.read(reader);
        ASSERT_TRUE(reader.failed()) << c.expected;
        EXPECT_EQ(reader.error()->text, c.expected);
    }
}

}  // namespace
}  // namespace tessarel
