/*
 * Checks two helpers. The first is the atomic file writer with its whole-file reader: files are
 * created and replaced whole, permissions and symbolic links are kept, and on failure the error
 * text is returned and the folder is left as it was. The second is the channel: messages from each
 * sender keep their order across threads, sending never blocks, and sending fails once the
 * receiver is gone. The fixture gives each test a fresh temporary folder and removes it
 * afterwards, so `entries()` counts only what a test left behind.
 */
#include "app/channel.h"
#include "app/safe_file_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tessarel {
namespace {

namespace fs = std::filesystem;

class SafeWrite : public ::testing::Test {
protected:
    SafeWrite() {
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the pattern
        // must live in a writable buffer.
        std::string pattern = (fs::temp_directory_path() / "tessarel-write-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~SafeWrite() override { fs::remove_all(folder); }
    std::string file(const char* name) const { return (folder / name).string(); }
    std::size_t entries() const {
        // Counts only the folder's top level, so a file left inside a subfolder is not counted.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    fs::path folder;
};

TEST_F(SafeWrite, CreatesAndReplacesWholeFilesLeavingNoTemporaryBehind) {
    const std::string path = file("project.q");
    ASSERT_EQ(write_file_atomically(path, Bytes{1, 2, 3, 4, 5}), std::nullopt);
    EXPECT_EQ(read_whole_file(path), (Bytes{1, 2, 3, 4, 5}));
    ASSERT_EQ(write_file_atomically(path, Bytes{9}), std::nullopt);
    EXPECT_EQ(read_whole_file(path), (Bytes{9}));
    ASSERT_EQ(write_file_atomically(path, Bytes{}), std::nullopt);
    EXPECT_TRUE(read_whole_file(path).empty());
    // One entry, project.q itself, means none of the three writes left a temporary file beside it.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeWrite, KeepsThePermissionsOfTheReplacedFile) {
    const std::string path = file("shared.q");
    ASSERT_EQ(write_file_atomically(path, Bytes{1}), std::nullopt);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(write_file_atomically(path, Bytes{2}), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // Masking with 07777 drops the file-type bits from st_mode and keeps the permission, setuid,
    // setgid and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SafeWrite, ReplacesTheFileALinkNamesAndKeepsTheLink) {
    const std::string target = file("real.q");
    const std::string link = file("link.q");
    ASSERT_EQ(write_file_atomically(target, Bytes{1}), std::nullopt);
    fs::create_symlink(target, link);
    // The write goes through the link: the target gets the new bytes and the link itself is not
    // replaced by a plain file.
    ASSERT_EQ(write_file_atomically(link, Bytes{7, 7}), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_whole_file(target), (Bytes{7, 7}));
}

TEST_F(SafeWrite, FailuresSayWhyAndLeaveTheFolderAsItWas) {
    // A folder in the way of the file.
    const std::string in_the_way = file("taken.q");
    fs::create_directory(in_the_way);
    fs::path inside = fs::path(in_the_way) / "keep";
    // The file inside makes the directory non-empty, so it cannot be removed or renamed over
    // silently.
    ASSERT_EQ(write_file_atomically(inside.string(), Bytes{1}), std::nullopt);
    const auto error = write_file_atomically(in_the_way, Bytes{1, 2});
    ASSERT_TRUE(error.has_value());
    // The returned text is the system's message for why the write failed.
    EXPECT_EQ(*error, "Is a directory");
    EXPECT_TRUE(fs::is_directory(in_the_way));
    EXPECT_TRUE(fs::exists(inside));

    // A folder that does not exist.
    const auto missing = write_file_atomically(file("missing/x.q"), Bytes{1});
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(*missing, "No such file or directory");
    EXPECT_FALSE(write_file_atomically("", Bytes{1}) == std::nullopt);
    // The single entry is taken.q, the directory; neither failed write left a temporary file
    // behind.
    EXPECT_EQ(entries(), 1u);
}

TEST(ReadWholeFile, GivesNothingForWhatCannotBeRead) {
    EXPECT_TRUE(read_whole_file("/nonexistent/tessarel/file.q").empty());
    // "/" exists but is a directory, so reading it gives no bytes.
    EXPECT_TRUE(read_whole_file("/").empty());
}

TEST(Channel, KeepsTheOrderOfEachSenderAndNeverBlocks) {
    auto [tx, rx] = make_channel<Bytes>();
    EXPECT_FALSE(rx.try_receive().has_value());
    std::vector<std::thread> senders;
    for (std::uint8_t id = 0; id < 4; ++id)
        senders.emplace_back([tx = tx, id] {
            for (std::uint8_t n = 0; n < 50; ++n) tx.send(Bytes{id, n});
        });
    for (auto& t : senders) t.join();
    std::vector<int> next(4, 0);
    int received = 0;
    while (auto bytes = rx.try_receive()) {
        ASSERT_EQ(bytes->size(), 2u);
        // Each message is {sender id, sequence}, and next[id] is the sequence expected from that
        // sender. For example, {2,0} must come before {2,1}, while messages from different senders
        // may interleave freely.
        EXPECT_EQ((*bytes)[1], next[(*bytes)[0]]++);
        ++received;
    }
    // 4 senders times 50 messages each.
    EXPECT_EQ(received, 200);
}

TEST(Channel, SendingFailsOnceTheReceiverIsGone) {
    auto [tx, rx] = make_channel<Bytes>();
    EXPECT_TRUE(tx.send(Bytes{1}));
    { Receiver<Bytes> dropped = std::move(rx); }
    EXPECT_FALSE(tx.send(Bytes{2}));
    // A default-constructed LoadedSender also reports failure when it sends.
    EXPECT_FALSE(LoadedSender().send(Bytes{3}));
}

}  // namespace
}  // namespace tessarel
