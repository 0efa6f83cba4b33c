/*
 * Tests that turn file dialogs and error boxes into argument vectors for zenity or kdialog, and
 * that read the chosen path back from the program's output. `project_dialog` builds the
 * `FileDialog` that each dialog test hands to `dialog_arguments` with a start directory. Each
 * option and each user-supplied text is expected as one whole vector element, never split or
 * reinterpreted.
 */
#include "platform/dialog_command.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

namespace tessarel {
namespace {

using Args = std::vector<std::string>;

// An empty suggested name is what the Open cases pass, and it yields no `--filename` for zenity.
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
        // The last argument is the start directory: kdialog's Open gets it alone ("/home/u"), and
        // kdialog's Save gets it joined with the suggested name ("/home/u/Alpha.q").
        EXPECT_EQ(dialog_arguments(c.program, c.kind, project_dialog(c.suggested), "/home/u"), c.expected)
            << c.suggested;
    }
}

TEST(DialogArguments, ProjectTextStaysOneArgument) {
    // A working name that looks like options or shell syntax is only ever part of one argument.
    const Args args =
        dialog_arguments(DialogProgram::Zenity, DialogKind::Save, project_dialog("--help; rm -rf ~ $(x).q"), "/w");
    // The seven elements are: zenity, --file-selection, --save, --confirm-overwrite, the filename
    // option and the two filters, so index 4 is the filename.
    EXPECT_EQ(args.size(), 7u);
    EXPECT_EQ(args[4], "--filename=--help; rm -rf ~ $(x).q");
    const Args kd = dialog_arguments(DialogProgram::Kdialog, DialogKind::Save, project_dialog("-x.q"), "/w/");
    // The start directory "/w/" already ends in a slash, so no second one is added, and the
    // argument begins with the directory rather than the name's dash.
    EXPECT_EQ(kd[2], "/w/-x.q");
}

TEST(MessageBoxArguments, TitleAndTextTravelWholeAndWithoutMarkup) {
    // Markup characters, a line break and option-like text stay exactly as written.
    const std::string text = "io error: <b>&amp;</b>\n--help";
    EXPECT_EQ(message_box_arguments(DialogProgram::Zenity, "Parser Error", text, std::nullopt),
              (Args{"zenity", "--error", "--no-markup", "--title=Parser Error", "--text=" + text}));
    // Given a window id, zenity gets --modal and --attach=<id> after the text, while kdialog gets
    // --attach and the id as two elements before --error.
    EXPECT_EQ(message_box_arguments(DialogProgram::Zenity, "Parser Error", text, 4194313ul),
              (Args{"zenity", "--error", "--no-markup", "--title=Parser Error", "--text=" + text, "--modal",
                    "--attach=4194313"}));
    EXPECT_EQ(message_box_arguments(DialogProgram::Kdialog, "Save Error", "-x", std::nullopt),
              (Args{"kdialog", "--title", "Save Error", "--error", "-x"}));
    EXPECT_EQ(message_box_arguments(DialogProgram::Kdialog, "Save Error", "-x", 7ul),
              (Args{"kdialog", "--title", "Save Error", "--attach", "7", "--error", "-x"}));
}

// The trailing "\n" or "\r\n" is dropped; an empty output or a bare line break both give an empty
// path.
TEST(ChosenPath, FirstLineWithoutLineBreak) {
    EXPECT_EQ(chosen_path("/tmp/a b.q\n"), "/tmp/a b.q");
    EXPECT_EQ(chosen_path("/tmp/a.q\r\n"), "/tmp/a.q");
    EXPECT_EQ(chosen_path("/tmp/a.q"), "/tmp/a.q");
    EXPECT_EQ(chosen_path(""), "");
    EXPECT_EQ(chosen_path("\n"), "");
}

}  // namespace
}  // namespace tessarel
