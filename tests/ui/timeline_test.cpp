/*
 * Tests the timeline section in a driven UI. It covers how a duration becomes text and a unit,
 * what the preview lines and the duration field show, how typed and dragged durations are stored,
 * how out-of-range values are pulled into range when drawn, and how the timeline's own segment
 * list orders and filters the schedule and milestones. Each fixture test sets fields of
 * editor().project.timeline directly and calls show_only with the Timeline variety. It then runs
 * frames and reads preview_text and editor_text.
 */
#include "dated_sections_fixture.h"

#include "model/defaults.h"
#include "sections/timeline.h"

#include <cmath>
#include <limits>

namespace tessarel::testing {
namespace {

class TimelineTest : public DatedSectionsTest {
protected:
    // Every test here runs under the same named zone, set before the test body stores any date.
    void SetUp() override { use_zone("Europe/Berlin"); }
    Timeline& timeline() { return editor().project.timeline; }
    // Found by its ImGui label, whose ## prefix keeps the label hidden; tests use its rect to
    // click and drag and its id to read the input state.
    const ItemRecord* duration_field() const { return editor_item("##duration"); }
};

// Whole numbers print with no point, and fractions print in plain digits rather than in exponent
// form, so 0.00001f prints as 0.00001; only 1 takes the singular unit.
TEST(DurationText, ShortestTextThatReadsBackWithoutAPointForWholeNumbers) {
    struct Case {
        float duration;
        const char* text;
        const char* unit;
    };
    const Case cases[] = {
        {0.0f, "0", "years"},   {1.0f, "1", "year"},    {2.5f, "2.5", "years"},       {3.0f, "3", "years"},
        {10.0f, "10", "years"}, {0.1f, "0.1", "years"}, {0.0001f, "0.0001", "years"}, {0.00001f, "0.00001", "years"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(duration_text(c.duration), c.text) << c.duration;
        EXPECT_STREQ(duration_unit(c.duration), c.unit) << c.duration;
    }
    // The float just above 1 is not 1, so it already takes the plural.
    EXPECT_STREQ(duration_unit(std::nextafter(1.0f, 2.0f)), "years");
}

TEST_F(TimelineTest, PreviewLinesForTheDurations) {
    timeline().visible = true;
    timeline().start = stored_date(2026, 3, 9);
    struct Case {
        float duration;
        const char* field;  // the field shows the number as the preview does
        const char* line;
    };
    // The last case is minus zero, which must show as a plain 0 with no sign, in the field and in
    // the line alike.
    const Case cases[] = {
        {0.0f, "{ 0 } years |", "Proposed project duration: 0 years"},
        {1.0f, "{ 1 } year |", "Proposed project duration: 1 year"},
        {2.5f, "{ 2.5 } years |", "Proposed project duration: 2.5 years"},
        {3.0f, "{ 3 } years |", "Proposed project duration: 3 years"},
        {10.0f, "{ 10 } years |", "Proposed project duration: 10 years"},
        {0.00001f, "{ 0.00001 } years |", "Proposed project duration: 0.00001 years"},
        {-0.0f, "{ 0 } years |", "Proposed project duration: 0 years"},
    };
    show_only({VarietyKind::Timeline}, 1);
    for (const Case& c : cases) {
        timeline().duration = c.duration;
        driver.run_frames(2);
        const std::string shown = preview_text();
        // The start line must come directly before the duration line, with nothing in between.
        EXPECT_NE(shown.find(std::string("Proposed project start: 2026-03-09\n") + c.line + "\n"), std::string::npos)
            << shown;
        EXPECT_NE(editor_text().find(c.field), std::string::npos) << editor_text();
    }
}

// Typed as partners write it: a decimal comma is a point, minus zero is
// zero, and the field opens with the text it shows.
TEST_F(TimelineTest, TypedDurations) {
    struct Case {
        const char* typed;
        float stored;
        const char* line;
    };
    // Values past the range are clamped on entry: 12 is stored as 10 and -2,5 as 0, and the line
    // shows the clamped value.
    const Case cases[] = {
        {"2,5", 2.5f, "Proposed project duration: 2.5 years"},
        {"0,25", 0.25f, "Proposed project duration: 0.25 years"},
        {"3.75", 3.75f, "Proposed project duration: 3.75 years"},
        {"-0", 0.0f, "Proposed project duration: 0 years"},
        {"12", 10.0f, "Proposed project duration: 10 years"},
        {"-2,5", 0.0f, "Proposed project duration: 0 years"},
    };
    timeline().visible = true;
    show_only({VarietyKind::Timeline}, 1);
    for (const Case& c : cases) {
        // Each case starts from 0.00001, so the opened field must hold "0.00001" and not an
        // exponent form.
        timeline().duration = 0.00001f;
        driver.run_frames(2);
        // A click followed by a frame opens the field for typing; only then does ImGui keep an
        // input text state for its id.
        driver.click_at(duration_field()->rect.GetCenter());
        driver.run_frame();
        const ImGuiInputTextState* state = ImGui::GetInputTextState(duration_field()->id);
        ASSERT_NE(state, nullptr) << c.typed;
        EXPECT_EQ(std::string(state->TextA.Data), "0.00001") << c.typed;
        // Ctrl+A selects all of the shown text, so the typed text replaces it instead of being
        // appended.
        driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
        driver.type(c.typed);
        driver.press_key(ImGuiKey_Enter);
        driver.run_frames(2);
        EXPECT_EQ(timeline().duration, c.stored) << c.typed;
        // Minus zero compares equal to 0, so the stored value's sign is checked apart from the
        // equality check above.
        EXPECT_FALSE(std::signbit(timeline().duration)) << c.typed;
        EXPECT_NE(preview_text().find(c.line), std::string::npos) << c.typed << "\n" << preview_text();
        // The pause lets the next case's click count as a fresh single click, not as a double
        // click with this one's.
        driver.run_frames(40);
    }
}

// One year per point, never rounded; a short drag opens no typing.
TEST_F(TimelineTest, DraggedDurationsStayUnrounded) {
    timeline().visible = true;
    show_only({VarietyKind::Timeline}, 1);
    const ImGuiID id = duration_field()->id;
    drag_by(duration_field(), 4.0f);  // 4 pixels are 3.333… points
    release();
    driver.run_frames(2);
    // Four pixels are 10/3 points, and at one year per point that is 10/3 years; the tolerance
    // allows only float error, so there is no snapping to a step.
    EXPECT_NEAR(timeline().duration, 10.0 / 3.0, 1e-6);
    EXPECT_NE(preview_text().find("Proposed project duration: 3.3333333 years"), std::string::npos) << preview_text();
    EXPECT_NE(editor_text().find("{ 3.3333333 } years"), std::string::npos) << editor_text();
    const ImGuiContext& g = *driver.context();
    // After a short drag, the field must not be both active and in ImGui's temporary typing mode.
    EXPECT_FALSE(g.ActiveId == id && g.TempInputId == id);
}

TEST_F(TimelineTest, DurationFromAFileIsPulledIntoRangeWhenDrawn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {{nan, 0.0f},   {inf, 10.0f},   {-inf, 0.0f},
                                             {-3.0f, 0.0f}, {12.5f, 10.0f}, {4.5f, 4.5f}};
    show_only({VarietyKind::Timeline}, 1);
    for (const auto& [stored, drawn] : cases) {
        timeline().duration = stored;
        driver.run_frame();
        // The stored value itself is changed, not only the drawn one.
        EXPECT_EQ(timeline().duration, drawn) << stored;
    }
}

// A drag of 400 points far past either end stops at exactly 10 or exactly 0, not beyond.
TEST_F(TimelineTest, DraggingTheDurationStopsAtZeroAndTen) {
    timeline().duration = 3.0f;
    show_only({VarietyKind::Timeline}, 1);
    drag_by(duration_field(), 400.0f);
    release();
    EXPECT_EQ(timeline().duration, 10.0f);
    driver.run_frames(40);  // no double click
    drag_by(duration_field(), -400.0f);
    release();
    EXPECT_EQ(timeline().duration, 0.0f);
}

TEST_F(TimelineTest, FreshTimelineShowsTodayAndNoDurationAtLevelOne) {
    // As the fresh timeline is made for today, at the fixed time.
    editor().project.timeline = default_timeline(zone);
    // The start is set to a fixed date at the fixed time, so the start line is known.
    timeline().start = Date{2026, 6, 15, now};
    timeline().visible = true;
    show_only({VarietyKind::Timeline}, 1);
    const std::string shown = preview_text();
    EXPECT_NE(shown.find("Proposed project start: 2026-06-15\nProposed project duration: 0 years\n"), std::string::npos)
        << shown;
    // With the level at 1, the editor shows no milestones part.
    EXPECT_EQ(editor_text().find("Milestones:"), std::string::npos);
}

// The order of index_list decides the order of the preview: milestones before schedule. Segments
// of other varieties, here scope and inert, add no timeline lines.
TEST_F(TimelineTest, ScheduleAndMilestonesInTheOrderOfTheTimelinesOwnList) {
    timeline().visible = true;
    timeline().start = stored_date(2027, 1, 5);
    timeline().duration = 2.0f;
    // The middle milestone's false flag keeps it out of the preview.
    timeline().milestones = {Note{"kick-off", "", true}, Note{"hidden", "", false}, Note{"review", "", true}};
    timeline().index_list = {Segment{SegmentVariety::timeline(TimelinePart::Milestones), 2},
                             Segment{SegmentVariety::scope(ScopePart::Tasks), 1}, Segment{SegmentVariety::inert(), 1},
                             Segment{SegmentVariety::timeline(TimelinePart::Schedule), 1}};
    show_only({VarietyKind::Timeline}, 2);
    EXPECT_EQ(preview_text(),
              "Timeline\nkick-off\nreview\nProposed project start: 2027-01-05\nProposed project duration: 2 years\n");
    const std::string shown = editor_text();
    EXPECT_LT(shown.find("Milestones:"), shown.find("Proposed project start:"));

    // At resolution 1 the milestones drop out while the schedule stays, matching the 2 and the 1
    // carried by their segments.
    editor().project.resolution = 1;
    driver.run_frames(2);
    EXPECT_EQ(preview_text(), "Timeline\nProposed project start: 2027-01-05\nProposed project duration: 2 years\n");
}

TEST_F(TimelineTest, HiddenScheduleLeavesTheMomentAsItWas) {
    timeline().visible = true;
    timeline().start = stored_date(2027, 1, 5);
    // The moment is set and then checked after drawing, so any change a hidden schedule made to it
    // would show.
    timeline().start.moment = now;
    timeline().index_list = {Segment{SegmentVariety::timeline(TimelinePart::Schedule), 3}};
    show_only({VarietyKind::Timeline}, 2);
    EXPECT_EQ(timeline().start.moment, now);
    // With its only segment hidden, the timeline shows just its heading.
    EXPECT_EQ(preview_text(), "Timeline\n");
}

}  // namespace
}  // namespace tessarel::testing
