/*
 * Tests NativeFileDialogs and show_error_message_box against fake zenity and kdialog shell
 * scripts, kept in a temporary folder that replaces PATH for each test. The scripts print a path
 * as the chosen file. They write the arguments or environment they receive into files beside
 * themselves, which the tests read back. The cases cover arguments, the inherited environment,
 * cancels and failures, falling back to kdialog, a single notice when no helper exists, and
 * close_all ending a running dialog.
 */
#include "platform/native_file_dialogs.h"
#include "platform/message_box.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

namespace tessarel {
namespace {

namespace fs = std::filesystem;

// A folder that stands in for PATH, holding fake helper programs.
class FakeHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name make the folder distinct per test and per run; remove_all
        // clears anything left by an earlier run that stopped early.
        folder_ = fs::temp_directory_path() / ("tessarel-helpers-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const char* path = std::getenv("PATH");
        // PATH is saved so TearDown can put it back; while the test runs, only the fake helpers
        // can be found.
        saved_path_ = path != nullptr ? path : "";
        ::setenv("PATH", folder_.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", saved_path_.c_str(), 1);
        fs::remove_all(folder_);
    }

    void add_helper(const std::string& name, const std::string& body) {
        const fs::path file = folder_ / name;
        // Each helper is a shell script; owner_all makes it executable so the PATH lookup finds
        // it.
        std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(file, fs::perms::owner_all);
    }

    std::string read(const std::string& name) {
        std::ifstream in(folder_ / name);
        // Reads a file a helper wrote; a missing file gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder_;
    std::string saved_path_;
};

FileDialog save_dialog() { return FileDialog{project_file_filters(), "Alpha.q"}; }

TEST_F(FakeHelpers, ChosenPathComesBackAndArgumentsArriveWhole) {
    add_helper("zenity",
               "for a in \"$@\"; do printf '%s|' \"$a\" >> \"${0%/*}/args\"; done\n"
               "printf '/tmp/my project.q\\n'");
    NativeFileDialogs dialogs(nullptr);
    EXPECT_EQ(dialogs.choose(DialogKind::Save, save_dialog()), "/tmp/my project.q");
    EXPECT_EQ(read("args"),
              "--file-selection|--save|--confirm-overwrite|--filename=Alpha.q|"
              "--file-filter=Quillary Files | *.q|--file-filter=All Files | *|");
}

// The dialog belongs to the user's desktop: it gets our environment as it is, its settings
// backend and accessibility bus included, with nothing set or taken away.
TEST_F(FakeHelpers, TheDialogGetsTheUsersEnvironment) {
    add_helper("zenity",
               "printf '%s|%s|%s|%s' \"${GSETTINGS_BACKEND-unset}\" \"${NO_AT_BRIDGE-unset}\" "
               "\"$TESSAREL_PROBE\" \"$PATH\" > \"${0%/*}/env\"\n"
               "printf '/tmp/x.q\\n'");
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    // Each variable's earlier value, or its absence, is kept so it can be restored after the
    // dialog whatever the helper did.
    for (const char* name : {"GSETTINGS_BACKEND", "NO_AT_BRIDGE", "TESSAREL_PROBE"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    ::setenv("GSETTINGS_BACKEND", "dconf", 1);
    ::unsetenv("NO_AT_BRIDGE");
    ::setenv("TESSAREL_PROBE", "a b=c", 1);
    NativeFileDialogs dialogs(nullptr);
    const std::optional<std::string> chosen = dialogs.choose(DialogKind::Open, save_dialog());
    for (const Saved& s : saved) {
        if (s.value)
            ::setenv(s.name, s.value->c_str(), 1);
        else
            ::unsetenv(s.name);
    }
    EXPECT_EQ(chosen, "/tmp/x.q");
    // The helper must see GSETTINGS_BACKEND as set, NO_AT_BRIDGE still unset, the probe's space
    // and equals sign intact, and PATH unchanged.
    EXPECT_EQ(read("env"), "dconf|unset|a b=c|" + folder_.string());
}

TEST_F(FakeHelpers, CancelFailureAndEmptyAnswerChooseNothing) {
    // Four endings: a cancel (exit 1), a path printed with a nonzero exit, empty output, and the
    // helper killed by a signal; each must give no path and no notice.
    for (const char* body : {"exit 1", "printf '/tmp/x.q\\n'; exit 5", "printf ''", "kill -9 $$"}) {
        add_helper("zenity", body);
        int notices = 0;
        NativeFileDialogs dialogs([&](std::string_view, std::string_view) { ++notices; });
        EXPECT_EQ(dialogs.choose(DialogKind::Open, save_dialog()), std::nullopt) << body;
        EXPECT_EQ(notices, 0) << body;
    }
}

TEST_F(FakeHelpers, KdialogServesWhenZenityIsMissing) {
    // The script prints kdialog's second argument as the choice, so the test sees the start path
    // that was passed: absolute and ending in the suggested name.
    add_helper("kdialog", "printf '%s\\n' \"$2\"");
    NativeFileDialogs dialogs(nullptr);
    const std::optional<std::string> chosen = dialogs.choose(DialogKind::Save, save_dialog());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(chosen->starts_with("/")) << *chosen;
    EXPECT_TRUE(chosen->ends_with("/Alpha.q")) << *chosen;
}

TEST_F(FakeHelpers, MissingHelpersAreToldOnceAndNamedByPackage) {
    std::vector<std::string> notices;
    NativeFileDialogs dialogs([&](std::string_view, std::string_view text) { notices.emplace_back(text); });
    // With no helper on PATH, two calls produce one notice, and its text names "zenity" in quotes.
    EXPECT_EQ(dialogs.choose(DialogKind::Open, save_dialog()), std::nullopt);
    EXPECT_EQ(dialogs.choose(DialogKind::Save, save_dialog()), std::nullopt);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("\"zenity\""), std::string::npos);
}

TEST_F(FakeHelpers, CloseAllEndsAnOpenDialog) {
    add_helper("zenity", "exec /bin/sleep 30");
    NativeFileDialogs dialogs(nullptr);
    // choose blocks until the helper exits, so it runs on its own thread while this thread calls
    // close_all.
    auto chosen = std::async(std::launch::async, [&] { return dialogs.choose(DialogKind::Open, save_dialog()); });
    // The child may not have started yet: keep asking until the dialog thread returns.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // close_all is repeated because early calls may come before the child exists; the ten-second
    // limit keeps a failure from hanging the test.
    while (chosen.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < give_up) {
        dialogs.close_all();
    }
    ASSERT_EQ(chosen.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(chosen.get(), std::nullopt);
}

TEST_F(FakeHelpers, ErrorBoxesAreTheDesktopsDialog) {
    add_helper("zenity", "for a in \"$@\"; do printf '%s|' \"$a\" >> \"${0%/*}/args\"; done");
    show_error_message_box(nullptr, "Parser Error", "a <b> & c");
    // The angle brackets and ampersand must reach the helper unchanged as part of one argument.
    EXPECT_EQ(read("args"), "--error|--no-markup|--title=Parser Error|--text=a <b> & c|");
}

TEST_F(FakeHelpers, ErrorBoxFallsBackToKdialogWhenZenityCannotShowIt) {
    // A zenity exit of 255 counts as failing to show the box, so kdialog is tried next with its
    // own argument order.
    add_helper("zenity", "exit 255");
    add_helper("kdialog", "for a in \"$@\"; do printf '%s|' \"$a\" >> \"${0%/*}/args\"; done");
    show_error_message_box(nullptr, "Save Error", "text");
    EXPECT_EQ(read("args"), "--title|Save Error|--error|text|");
}

}  // namespace
}  // namespace tessarel
