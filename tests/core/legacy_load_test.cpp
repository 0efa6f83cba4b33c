/*
 * Tests how opened bytes are classified and installed by load_project_bytes and
 * read_opened_contents. Bytes are tried as a current store file first, then as a B0002 or B0003
 * legacy file. If none works, the result is an error box. Editor stands in for the editor's state
 * and records every box sent through the callback. The tests check which project and snapshots end
 * up installed and that the byte buffer is emptied. They also check the exact box text, built from
 * the probed version and the current-format error. Committed fixture files are opened and saved
 * again, and the output must match committed bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "legacy_formats/conversion.h"
#include "legacy_samples.h"
#include "legacy_writer.h"
#include "model/defaults.h"
#include "model/store.h"
#include "store/open.h"
#include "store/save.h"

namespace tessarel {
namespace {

using testing::legacy_project0002;
using testing::legacy_project0003;
using testing::LegacyWriter;

// This is the middle of every error box text, between the detected version and the error from
// reading the bytes as a current store.
const std::string kBoxMiddle =
    ": incompatible data format, probably an old quillary version was used for saving this "
    "project: ";

// read_opened_contents is given this zone below. The legacy samples use it too, so read-back
// projects compare equal to freshly built ones.
TimeZone machine() { return TimeZone::machine(); }

// The editor's state around one call, with every box recorded.
struct Editor {
    // The starting state differs from anything a file provides: a titled project and two snapshots
    // recorded as "old snapshot". This makes every replacement, or its absence, visible.
    Project project = default_project();
    std::vector<Project> snapshots;
    std::vector<std::pair<std::string, std::string>> boxes;

    Editor() {
        project.working_name.title = "before opening";
        Project snapshot = project;
        snapshot.record = "old snapshot";
        snapshots = {snapshot, snapshot};
    }

    // The bytes are taken by value and that copy is handed to the loader, which must leave it
    // empty.
    void open(Bytes bytes) {
        load_project_bytes(project, snapshots, bytes, [this](std::string_view title, std::string_view text) {
            boxes.emplace_back(std::string(title), std::string(text));
        });
        EXPECT_TRUE(bytes.empty());
    }
};

Bytes current_file(const std::string& name) {
    Project p = default_project();
    p.working_name.title = name;
    // Resolution 2 differs from the 1 given by B0002 conversion and the 3 in the B0003 samples, so
    // it shows which path read the file.
    p.resolution = 2;
    return serialize_store(project_to_store(p));
}

Bytes b0002_file(std::size_t snapshots) {
    QuilVersionB0002 file{"B0002", legacy_project0002("file", machine()), {}};
    for (std::size_t i = 0; i < snapshots; ++i) {
        file.snapshots.push_back(legacy_project0002("snap" + std::to_string(i), machine()));
    }
    return LegacyWriter().b0002(file);
}

Bytes b0003_file(std::size_t snapshots) {
    QuilVersionB0003 file{"B0003", legacy_project0003("file", machine()), {}};
    for (std::size_t i = 0; i < snapshots; ++i) {
        file.snapshots.push_back(legacy_project0003("snap" + std::to_string(i), machine()));
    }
    return LegacyWriter().b0003(file);
}

// Expected boxes end with the error from reading the bytes as a current store. If that read
// unexpectedly succeeds, the test fails and an empty string is returned.
std::string store_error(const Bytes& bytes) {
    const auto read = read_store(bytes);
    EXPECT_FALSE(read.ok());
    return read.ok() ? std::string() : read.error().text;
}

// A current file replaces only the project; the editor's snapshots stay as they were.
TEST(LegacyLoad, CurrentFileReplacesProjectAndKeepsSnapshots) {
    Editor editor;
    const Bytes bytes = current_file("current");
    editor.open(bytes);
    EXPECT_TRUE(editor.boxes.empty());
    EXPECT_EQ(editor.project.working_name.title, "current");
    EXPECT_EQ(editor.project.resolution, 2u);
    ASSERT_EQ(editor.snapshots.size(), 2u);
    EXPECT_EQ(editor.snapshots[0].record, "old snapshot");
}

TEST(LegacyLoad, CurrentFormatIsTriedFirstWhateverItsFormatText) {
    Store store = project_to_store(default_project());
    // The store's format text says B0002, yet the bytes are still read as a current store first,
    // with no box.
    store.format = "B0002";
    store.record = "looks legacy";
    Editor editor;
    editor.open(serialize_store(store));
    EXPECT_TRUE(editor.boxes.empty());
    EXPECT_EQ(editor.project.record, "looks legacy");
    EXPECT_EQ(editor.snapshots.size(), 2u);
}

TEST(LegacyLoad, LegacyFilesReplaceProjectAndTheWholeSnapshotList) {
    {
        Editor editor;
        Bytes bytes = b0002_file(3);
        // The 17 trailing bytes after the B0002 body must not disturb the read.
        bytes.insert(bytes.end(), 17, 0xEE);  // trailing bytes are not read
        editor.open(bytes);
        EXPECT_TRUE(editor.boxes.empty());
        EXPECT_EQ(editor.project.working_name.title, "file working name");
        EXPECT_EQ(editor.project.resolution, 1u);
        ASSERT_EQ(editor.snapshots.size(), 3u);
        EXPECT_EQ(editor.snapshots[0].working_name.title, "snap0 working name");
        EXPECT_EQ(editor.snapshots[1].working_name.title, "snap1 working name");
        EXPECT_EQ(editor.snapshots[2].working_name.title, "snap2 working name");
    }
    {
        Editor editor;
        editor.open(b0003_file(3));
        EXPECT_TRUE(editor.boxes.empty());
        EXPECT_EQ(editor.project, legacy_project0003("file", machine()));
        ASSERT_EQ(editor.snapshots.size(), 3u);
        EXPECT_EQ(editor.snapshots[2], legacy_project0003("snap2", machine()));
    }
    {
        Editor editor;
        editor.open(b0003_file(0));
        EXPECT_TRUE(editor.boxes.empty());
        EXPECT_TRUE(editor.snapshots.empty());
    }
}

// Writes a u64 count, then the tag bytes, then pads with fill up to total. The count need not
// match the tag length. For example, ("B0009", 5, 40, 0xFF) gives 8 + 5 bytes plus 27 fill bytes,
// 40 in all.
Bytes with_tag(const std::string& tag, std::size_t count, std::size_t total, std::uint8_t fill) {
    LegacyWriter w;
    w.u64(count);
    w.bytes.insert(w.bytes.end(), tag.begin(), tag.end());
    if (w.bytes.size() < total) w.bytes.resize(total, fill);
    return w.bytes;
}

// Each case fails every reader. The box is titled "Parser Error" and its text starts with the
// probed version, or with "read error" when no version could be probed. The editor's project and
// snapshots stay unchanged.
TEST(LegacyLoad, UnreadableContentsShowTheBoxAndChangeNothing) {
    Bytes damaged_current = current_file("damaged");
    damaged_current.resize(damaged_current.size() - 1);
    Bytes damaged_b0002 = b0002_file(1);
    damaged_b0002.resize(damaged_b0002.size() / 2);
    LegacyWriter bad_tick;
    bad_tick.bad_tick_at = 3;
    const Bytes bad_tick_b0003 = bad_tick.b0003(QuilVersionB0003{"B0003", legacy_project0003("x", machine()), {}});

    struct Case {
        const char* what;
        Bytes bytes;
        std::string version;
    };
    const std::vector<Case> cases = {
        {"39 bytes", Bytes(39, 0xFF), "read error"},
        {"a single byte", Bytes(1, 0x05), "read error"},
        {"count 33", with_tag("", 33, 64, 'A'), "read error"},
        {"count of 2^64-1", Bytes(48, 0xFF), "read error"},
        {"tag not utf-8",
         with_tag("B\xff"
                  "002",
                  5, 48, 0xFF),
         "read error"},
        {"tag cut by the probe", with_tag(std::string(32, 'x'), 32, 40, 0xFF), std::string(32, 'x')},
        {"eight zero bytes", with_tag("", 0, 40, 0xFF), ""},
        {"exactly 40 bytes", with_tag("B0009", 5, 40, 0xFF), "B0009"},
        {"damaged current file", damaged_current, "B0004"},
        {"lower case", with_tag("b0002", 5, 60, 0xFF), "b0002"},
        {"sixth character", with_tag("B00021", 6, 60, 0xFF), "B00021"},
        {"leading blank", with_tag(" B0003", 6, 60, 0xFF), " B0003"},
        {"damaged B0002 body", damaged_b0002, "B0002"},
        {"bad tick in B0003", bad_tick_b0003, "B0003"},
    };
    for (const auto& c : cases) {
        Editor editor;
        const Project project_before = editor.project;
        const std::vector<Project> snapshots_before = editor.snapshots;
        editor.open(c.bytes);
        ASSERT_EQ(editor.boxes.size(), 1u) << c.what;
        EXPECT_EQ(editor.boxes[0].first, "Parser Error") << c.what;
        EXPECT_EQ(editor.boxes[0].second, "Detected version " + c.version + kBoxMiddle + store_error(c.bytes))
            << c.what;
        EXPECT_TRUE(editor.project == project_before) << c.what;
        EXPECT_TRUE(editor.snapshots == snapshots_before) << c.what;
    }
}

// A B0002 file with a bad tick fails both readings. The box still reports the current store's
// error, not the legacy reader's.
TEST(LegacyLoad, BoxShowsTheCurrentFormatErrorNotTheLegacyOne) {
    LegacyWriter writer;
    writer.bad_tick_at = 0;
    const Bytes bytes = writer.b0002(QuilVersionB0002{"B0002", legacy_project0002("x", machine()), {}});
    Editor editor;
    editor.open(bytes);
    ASSERT_EQ(editor.boxes.size(), 1u);
    // Read as a Store, the record text's count runs past the end.
    EXPECT_EQ(editor.boxes[0].second, "Detected version B0002" + kBoxMiddle + "io error: ");
}

// read_opened_contents only classifies the bytes and returns what would be installed, so no editor
// state is involved.
TEST(LegacyLoad, PureReadTellsWhatWouldBeInstalled) {
    const OpenedContents current = read_opened_contents(current_file("c"), machine());
    ASSERT_TRUE(std::holds_alternative<OpenedCurrent>(current));
    EXPECT_EQ(std::get<OpenedCurrent>(current).project.working_name.title, "c");

    const OpenedContents legacy = read_opened_contents(b0002_file(2), machine());
    ASSERT_TRUE(std::holds_alternative<OpenedLegacy>(legacy));
    EXPECT_EQ(std::get<OpenedLegacy>(legacy).snapshots.size(), 2u);

    // Eight zero bytes probe as "read error", whereas eight zero bytes followed by fill up to 40
    // probe as an empty version.
    const OpenedContents bad = read_opened_contents(Bytes(8, 0), machine());
    ASSERT_TRUE(std::holds_alternative<OpenedUnreadable>(bad));
    EXPECT_EQ(std::get<OpenedUnreadable>(bad).text,
              "Detected version read error" + kBoxMiddle + "io error: unexpected end of file");
}

TEST(LegacyLoad, BufferIsEmptiedEvenWithoutABox) {
    Project project = default_project();
    std::vector<Project> snapshots;
    Bytes bytes(10, 0xAB);
    // With a default-constructed ShowErrorBox the buffer is still emptied, and the project keeps
    // its empty working name.
    load_project_bytes(project, snapshots, bytes, ShowErrorBox{});
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(project.working_name.title, "");
}

Bytes fixture(const std::string& name) {
    // The fixtures directory is found from this source file's path and assumes '/' separators. A
    // missing file fails the test and yields empty bytes.
    std::string dir = __FILE__;
    dir.erase(dir.find_last_of('/') + 1);
    std::ifstream in(dir + "../fixtures/legacy/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The committed files that the real-window tests open; make_legacy_fixtures writes them anew.
TEST(LegacyLoad, FixtureFilesOpenAndSaveAsExpected) {
    struct Case {
        const char* file;
        const char* saved;
        const char* working_name;
        std::size_t snapshots;
        // The resolution the converted project must have: 1 for B0002 and 3 for B0003.
        std::uint64_t level;
    };
    const Case cases[] = {
        {"legacy_B0002.q", "legacy_B0002.saved", "Legacy B0002 Fixture", 2, 1},
        {"legacy_B0003.q", "legacy_B0003.saved", "Legacy B0003 Fixture", 1, 3},
    };
    for (const auto& c : cases) {
        OpenedContents opened = read_opened_contents(fixture(c.file), machine());
        ASSERT_TRUE(std::holds_alternative<OpenedLegacy>(opened)) << c.file;
        OpenedLegacy& legacy = std::get<OpenedLegacy>(opened);
        EXPECT_EQ(legacy.project.working_name.title, c.working_name);
        EXPECT_EQ(legacy.project.resolution, c.level);
        EXPECT_EQ(legacy.snapshots.size(), c.snapshots);
        // Saving the converted project must reproduce the committed .saved bytes exactly, so any
        // change to conversion or store serialization shows up here.
        EXPECT_EQ(serialize_store(project_to_store(std::move(legacy.project))), fixture(c.saved)) << c.file;
    }
    // A plain text file is unreadable. It probes as "read error", and the store reports a bare "io
    // error: ".
    const OpenedContents text = read_opened_contents(fixture("not_a_project.q"), machine());
    ASSERT_TRUE(std::holds_alternative<OpenedUnreadable>(text));
    EXPECT_EQ(std::get<OpenedUnreadable>(text).text, "Detected version read error" + kBoxMiddle + "io error: ");
}

}  // namespace
}  // namespace tessarel
