#include "shell_fixture.h"

#include "model/defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tessarel::testing {
namespace {

// The shell at a display height; a short display leaves most of the
// preview's notes out of view, a tall one shows them all.
struct PreviewRun : Shell {
    explicit PreviewRun(float height) : Shell(ImVec2(1280.0f, height)) {}
    float content_height() { return Shell::content_height("##preview_column"); }
};

Project long_project() {
    Project p = default_project();
    p.resolution = 4;
    p.methodology.visible = true;
    for (int i = 0; i < 150; ++i) {
        std::string text = "Note " + std::to_string(i) + ":";
        for (int w = 0; w < i % 20; ++w) text += " words that wrap at the preview column's edge";
        if (i % 7 == 0) text += "\nand a second line";
        p.methodology.notes.push_back(Note{text, "", i % 5 != 0});
    }
    return p;
}

// Notes out of view are not laid out each frame; the scroll height must be
// what laying them all out gives, also after a note out of view changes.
TEST(PreviewLayout, NotesOutOfViewKeepTheExactScrollHeight) {
    PreviewRun short_run(768.0f);
    PreviewRun tall_run(60000.0f);
    for (PreviewRun* run : {&short_run, &tall_run}) {
        run->editor().project = long_project();
        run->editor().show_preview = true;
        run->settle();
    }
    const float tall = tall_run.content_height();
    ASSERT_GT(tall, 10000.0f);
    ASSERT_LT(tall, 50000.0f);  // the tall display really holds every note
    EXPECT_FLOAT_EQ(short_run.content_height(), tall);

    // A note far below the view grows by many lines, another one is ticked.
    for (PreviewRun* run : {&short_run, &tall_run}) {
        Notes& notes = run->editor().project.methodology.notes;
        notes[141].note += std::string(30, '\n');
        notes[145].visible = true;
    }
    const float grown = tall_run.content_height();
    EXPECT_GT(grown, tall);
    EXPECT_FLOAT_EQ(short_run.content_height(), grown);
}

}  // namespace
}  // namespace tessarel::testing
