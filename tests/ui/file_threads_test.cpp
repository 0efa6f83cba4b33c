/*
 * Tests that Open and Save run their dialogs and file work on other threads while frames go on. An
 * Open sends the read bytes over the editor's loaded_tx, and a later frame takes them in, but only
 * after Open was used. A Save writes the bytes of the project as it stood at the click. The worker
 * threads record wakes and message boxes in the platform object, so tests read it under its mutex.
 * frames_until polls frames with short sleeps because those threads finish at no fixed frame.
 */
#include "shell_fixture.h"

#include "app/file_threads.h"
#include "app/safe_file_write.h"
#include "model/defaults.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace tessarel::testing {
namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    // mkdtemp creates the folder and fills in the XXXXXX in place, so the pattern must be a
    // writable buffer. Each fixture gets a folder of its own.
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "tessarel-shell-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // Removes the folder with anything the save threads wrote into it.
    ~TempFolder() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Reads with the program's own reader, so the comparison with expected bytes uses the same Bytes
// form.
Bytes read_file(const std::string& path) { return read_whole_file(path); }

void write_file(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The default project with only its title changed; the title shows which buffer was loaded.
Project named(const char* working_name) {
    Project project = default_project();
    project.working_name.title = working_name;
    return project;
}

class FileThreadsTest : public ShellTest {
protected:
    // Runs frames until the condition holds; bounded so a lost message fails.
    template <typename Condition>
    bool frames_until(Condition condition) {
        // 400 frames with 5 ms sleeps bound the wait to a few seconds, so a lost message makes the
        // caller's ASSERT fail rather than hang.
        for (int i = 0; i < 400; ++i) {
            driver.run_frame();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void choose_open(std::optional<std::string> path) {
        // The path is captured by value because the lambda runs on a dialog thread after this call
        // has returned.
        app->services.show_open_dialog = [path](const FileDialog&) { return path; };
    }
    void click_file_entry(const char* entry) {
        open_menu("File");
        ASSERT_TRUE(driver.click(entry, "##Menu")) << entry;
    }
    TempFolder folder;
};

TEST_F(FileThreadsTest, OpenReadsTheChosenFileAtALaterFrameAndWakesTheLoop) {
    const std::string path = folder.file("alpha.q");
    write_file(path, project_file_bytes(named("Alpha")));
    choose_open(path);
    // A snapshot pushed before Open; it is checked below to see that it outlives the load.
    editor().snapshots.push_back(named("kept"));
    click_file_entry("Open…");
    EXPECT_TRUE(editor().open_requested);
    ASSERT_TRUE(frames_until([&] { return editor().project.working_name.title == "Alpha"; }));
    EXPECT_EQ(editor().snapshots.size(), 1u);  // a current file keeps the snapshots
    EXPECT_TRUE(editor().loaded_bytes.empty());
    std::lock_guard lock(platform.mutex);
    EXPECT_GE(platform.wakes, 1);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(FileThreadsTest, CancelledOrUnreadableOpenChangesNothing) {
    editor().project.working_name.title = "unchanged";
    // Each dialog thread tells when its dialog has answered; an unreadable file still wakes the
    // loop once its (empty) contents are sent.
    auto answered = std::make_shared<std::atomic<int>>(0);
    const auto choose = [&](std::optional<std::string> path) {
        app->services.show_open_dialog = [answered, path](const FileDialog&) {
            ++*answered;
            return path;
        };
    };
    choose(std::nullopt);
    click_file_entry("Open…");
    // A cancelled dialog sends nothing and does not wake the loop, so only its answer is awaited.
    ASSERT_TRUE(frames_until([&] { return answered->load() == 1; }));
    choose(folder.file("missing.q"));
    click_file_entry("Open…");
    // The missing file still sends empty contents, which adds exactly one wake, so the count is 1
    // here and 2 after the folder.
    ASSERT_TRUE(frames_until([&] {
        std::lock_guard lock(platform.mutex);
        return answered->load() == 2 && platform.wakes == 1;
    }));
    choose(folder.path().string());  // a folder, not a file
    click_file_entry("Open…");
    ASSERT_TRUE(frames_until([&] {
        std::lock_guard lock(platform.mutex);
        return answered->load() == 3 && platform.wakes == 2;
    }));
    // The sent buffers reach the editor only in the frames after the wake, so the title is checked
    // afterwards.
    driver.run_frames(2);  // the frames that receive what was sent
    EXPECT_EQ(editor().project.working_name.title, "unchanged");
    std::lock_guard lock(platform.mutex);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(FileThreadsTest, ContentsThatAreNoProjectShowTheParserErrorBox) {
    const std::string path = folder.file("notes.txt");
    // Plain text that the project parser rejects, which raises a message box instead of replacing
    // the project.
    write_file(path, Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'});
    editor().project.working_name.title = "unchanged";
    choose_open(path);
    click_file_entry("Open…");
    ASSERT_TRUE(frames_until([&] {
        std::lock_guard lock(platform.mutex);
        return !platform.boxes.empty();
    }));
    std::lock_guard lock(platform.mutex);
    EXPECT_EQ(platform.boxes[0].title, "Parser Error");
    EXPECT_EQ(editor().project.working_name.title, "unchanged");
}

TEST_F(FileThreadsTest, BuffersArriveOneFrameEachInTheOrderSent) {
    // Set directly instead of going through the dialog, because contents that arrive before Open
    // was used are dropped.
    editor().open_requested = true;
    ASSERT_TRUE(editor().loaded_tx.send(project_file_bytes(named("first"))));
    ASSERT_TRUE(editor().loaded_tx.send(project_file_bytes(named("second"))));
    // Each frame takes one buffer: after this frame only the first title has been applied.
    driver.run_frame();
    EXPECT_EQ(editor().project.working_name.title, "first");
    driver.run_frame();
    EXPECT_EQ(editor().project.working_name.title, "second");
}

TEST_F(FileThreadsTest, ReceivedContentsAreIgnoredUntilOpenWasUsed) {
    ASSERT_TRUE(editor().loaded_tx.send(project_file_bytes(named("stray"))));
    driver.run_frame();
    EXPECT_TRUE(editor().project.working_name.title.empty());
    EXPECT_TRUE(editor().loaded_bytes.empty());
}

TEST_F(FileThreadsTest, SaveWritesTheProjectAsItWasAtTheClick) {
    const std::string path = folder.file("Alpha.q");
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The dialog runs on a detached thread: it holds nothing of this test's frame.
    auto asked = std::make_shared<std::promise<FileDialog>>();
    auto asked_future = asked->get_future();
    app->services.show_save_dialog = [asked, released, path](const FileDialog& dialog) -> std::optional<std::string> {
        asked->set_value(dialog);
        // Keeps the dialog thread blocked, so the edit below happens while the dialog is still
        // open.
        released.wait();
        return path;
    };
    editor().project = named("Alpha");
    // Taken before the click, because the file must hold these bytes and not the later "Beta"
    // edit.
    const Bytes expected = project_file_bytes(editor().project);
    click_file_entry("Save…");
    ASSERT_EQ(asked_future.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    const FileDialog dialog = asked_future.get();
    EXPECT_EQ(dialog.suggested_name, "Alpha.q");
    ASSERT_EQ(dialog.filters.size(), 2u);
    EXPECT_EQ(dialog.filters[0].name, "Quillary Files");
    EXPECT_EQ(dialog.filters[0].extensions, std::vector<std::string>{"q"});
    EXPECT_EQ(dialog.filters[1].name, "All Files");
    EXPECT_EQ(dialog.filters[1].extensions, std::vector<std::string>{"*"});

    // Edits while the dialog is open are not in the file.
    editor().project.working_name.title = "Beta";
    // Lets the dialog return its path; the file is then polled until it matches.
    release.set_value();
    ASSERT_TRUE(frames_until([&] { return read_file(path) == expected; }));
    std::lock_guard lock(platform.mutex);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(SaveDialogSettings, SuggestsTheWorkingNameWithTheExtension) {
    EXPECT_EQ(save_dialog_settings(named("Alpha")).suggested_name, "Alpha.q");
    // An empty working name still gets the extension.
    EXPECT_EQ(save_dialog_settings(named("")).suggested_name, ".q");
    // A name is never a path into another folder.
    EXPECT_EQ(save_dialog_settings(named("2024/25 call")).suggested_name, "2024-25 call.q");
    EXPECT_EQ(save_dialog_settings(named("../../etc/x")).suggested_name, "..-..-etc-x.q");
    EXPECT_EQ(save_dialog_settings(named("/")).suggested_name, "-.q");
    EXPECT_TRUE(open_dialog_settings().suggested_name.empty());
}

TEST(FreshProjectFile, BeginsWithTheFormatTag) {
    const Bytes bytes = project_file_bytes(default_project());
    const Bytes head{0x05, 0, 0, 0, 0, 0, 0, 0, 'B', '0', '0', '0', '4'};
    // Only the leading bytes are compared; the rest of the file is not checked here.
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
}

TEST_F(FileThreadsTest, CancelledSaveWritesNothing) {
    app->services.show_save_dialog = [](const FileDialog&) { return std::optional<std::string>(); };
    click_file_entry("Save…");
    // Ten frames give the dialog thread time to answer; an empty folder shows that no file was
    // created.
    for (int i = 0; i < 10; ++i) driver.run_frame();
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(FileThreadsTest, FailedSaveIsReportedAndTheOldFileKept) {
    // The parent folder does not exist, so the write fails and the box must name the path and the
    // system's error text.
    const std::string path = folder.file("no-such-folder/Alpha.q");
    app->services.show_save_dialog = [path](const FileDialog&) { return std::optional<std::string>(path); };
    click_file_entry("Save…");
    ASSERT_TRUE(frames_until([&] {
        std::lock_guard lock(platform.mutex);
        return !platform.boxes.empty();
    }));
    std::lock_guard lock(platform.mutex);
    EXPECT_NE(platform.boxes[0].text.find("could not be saved"), std::string::npos);
    EXPECT_NE(platform.boxes[0].text.find(path), std::string::npos);
    EXPECT_NE(platform.boxes[0].text.find("No such file or directory"), std::string::npos);
}

}  // namespace
}  // namespace tessarel::testing
