#include "platform/dialog_command.h"

#include <gtest/gtest.h>

namespace tessarel {
namespace {

using Args = std::vector<std::string>;

FileDialog project_dialog(std::string suggested = "") {
    return FileDialog{project_file_filters(), std::move(suggested)};
}

TEST(DialogArguments, ZenityAndKdialogVectors) {
    struct Case {
        DialogProgram program;
        DialogKind kind;
        std::string suggested;
        Args expected;
    };
    const std::vector<Case> cases = {
        {DialogProgram::Zenity,
         DialogKind::Open,
         "",
         {"zenity", "--file-selection", "--file-filter=Quillary Files | *.q", "--file-filter=All Files | *"}},
        {DialogProgram::Zenity,
         DialogKind::Save,
         "Alpha.q",
         {"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=Alpha.q",
          "--file-filter=Quillary Files | *.q", "--file-filter=All Files | *"}},
        {DialogProgram::Zenity,
         DialogKind::Save,
         ".q",
         {"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=.q",
          "--file-filter=Quillary Files | *.q", "--file-filter=All Files | *"}},
        {DialogProgram::Kdialog,
         DialogKind::Open,
         "",
         {"kdialog", "--getopenfilename", "/home/u", "Quillary Files (*.q)\nAll Files (*)"}},
        {DialogProgram::Kdialog,
         DialogKind::Save,
         "Alpha.q",
         {"kdialog", "--getsavefilename", "/home/u/Alpha.q", "Quillary Files (*.q)\nAll Files (*)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dialog_arguments(c.program, c.kind, project_dialog(c.suggested), "/home/u"), c.expected)
            << c.suggested;
    }
}

TEST(DialogArguments, ProjectTextStaysOneArgument) {
    // A working name that looks like options or shell syntax is only ever part of one argument.
    const Args args =
        dialog_arguments(DialogProgram::Zenity, DialogKind::Save, project_dialog("--help; rm -rf ~ $(x).q"), "/w");
    EXPECT_EQ(args.size(), 7u);
    EXPECT_EQ(args[4], "--filename=--help; rm -rf ~ $(x).q");
    const Args kd = dialog_arguments(DialogProgram::Kdialog, DialogKind::Save, project_dialog("-x.q"), "/w/");
    EXPECT_EQ(kd[2], "/w/-x.q");
}

TEST(DialogEnvironment, QuietSettingsReplaceInheritedOnes) {
    const char* inherited[] = {"PATH=/bin",      "GSETTINGS_BACKEND=dconf", "HOME=/root",
                               "NO_AT_BRIDGE=0", "NO_AT_BRIDGE_X=keep",     nullptr};
    const Args env = dialog_environment(inherited);
    EXPECT_EQ(env,
              (Args{"PATH=/bin", "HOME=/root", "NO_AT_BRIDGE_X=keep", "GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1"}));
    EXPECT_EQ(dialog_environment(nullptr), (Args{"GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1"}));
}

TEST(ChosenPath, FirstLineWithoutLineBreak) {
    EXPECT_EQ(chosen_path("/tmp/a b.q\n"), "/tmp/a b.q");
    EXPECT_EQ(chosen_path("/tmp/a.q\r\n"), "/tmp/a.q");
    EXPECT_EQ(chosen_path("/tmp/a.q"), "/tmp/a.q");
    EXPECT_EQ(chosen_path(""), "");
    EXPECT_EQ(chosen_path("\n"), "");
}

}  // namespace
}  // namespace tessarel
