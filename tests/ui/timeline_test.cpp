#include "dated_sections_fixture.h"

#include "model/defaults.h"
#include "sections/timeline.h"

#include <cmath>
#include <limits>

namespace tessarel::testing {
namespace {

class TimelineTest : public DatedSectionsTest {
protected:
    void SetUp() override { use_zone("Europe/Berlin"); }
    Timeline& timeline() { return editor().project.timeline; }
    const ItemRecord* duration_field() const { return editor_item("##duration"); }
};

TEST(DurationText, ShortestTextThatReadsBackWithoutAPointForWholeNumbers) {
    struct Case {
        float duration;
        const char* text;
        const char* unit;
    };
    const Case cases[] = {
        {0.0f, "0", "years"},   {1.0f, "1", "year"},    {2.5f, "2.5", "years"},       {3.0f, "3", "years"},
        {10.0f, "10", "years"}, {0.1f, "0.1", "years"}, {0.0001f, "0.0001", "years"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(duration_text(c.duration), c.text) << c.duration;
        EXPECT_STREQ(duration_unit(c.duration), c.unit) << c.duration;
    }
    EXPECT_STREQ(duration_unit(std::nextafter(1.0f, 2.0f)), "years");
}

TEST_F(TimelineTest, PreviewLinesForTheDurations) {
    timeline().visible = true;
    timeline().start = stored_date(2026, 3, 9);
    const std::pair<float, const char*> cases[] = {
        {0.0f, "Proposed project duration: 0 years"},   {1.0f, "Proposed project duration: 1 year"},
        {2.5f, "Proposed project duration: 2.5 years"}, {3.0f, "Proposed project duration: 3 years"},
        {10.0f, "Proposed project duration: 10 years"},
    };
    show_only({VarietyKind::Timeline}, 1);
    for (const auto& [duration, line] : cases) {
        timeline().duration = duration;
        driver.run_frames(2);
        const std::string shown = preview_text();
        EXPECT_NE(shown.find(std::string("Proposed project start: 2026-03-09\n") + line + "\n"), std::string::npos)
            << shown;
        // The unit after the field in the editor.
        EXPECT_NE(editor_text().find(duration == 1.0f ? "} year |" : "} years |"), std::string::npos) << duration;
    }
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
        EXPECT_EQ(timeline().duration, drawn) << stored;
    }
}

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
    timeline().start = Date{2026, 6, 15, now};
    timeline().visible = true;
    show_only({VarietyKind::Timeline}, 1);
    const std::string shown = preview_text();
    EXPECT_NE(shown.find("Proposed project start: 2026-06-15\nProposed project duration: 0 years\n"), std::string::npos)
        << shown;
    EXPECT_EQ(editor_text().find("Milestones:"), std::string::npos);
}

TEST_F(TimelineTest, ScheduleAndMilestonesInTheOrderOfTheTimelinesOwnList) {
    timeline().visible = true;
    timeline().start = stored_date(2027, 1, 5);
    timeline().duration = 2.0f;
    timeline().milestones = {Note{"kick-off", "", true}, Note{"hidden", "", false}, Note{"review", "", true}};
    timeline().index_list = {Segment{SegmentVariety::timeline(TimelinePart::Milestones), 2},
                             Segment{SegmentVariety::scope(ScopePart::Tasks), 1}, Segment{SegmentVariety::inert(), 1},
                             Segment{SegmentVariety::timeline(TimelinePart::Schedule), 1}};
    show_only({VarietyKind::Timeline}, 2);
    EXPECT_EQ(preview_text(),
              "Timeline\nkick-off\nreview\nProposed project start: 2027-01-05\nProposed project duration: 2 years\n");
    const std::string shown = editor_text();
    EXPECT_LT(shown.find("Milestones:"), shown.find("Proposed project start:"));

    editor().project.resolution = 1;
    driver.run_frames(2);
    EXPECT_EQ(preview_text(), "Timeline\nProposed project start: 2027-01-05\nProposed project duration: 2 years\n");
}

TEST_F(TimelineTest, HiddenScheduleLeavesTheMomentAsItWas) {
    timeline().visible = true;
    timeline().start = stored_date(2027, 1, 5);
    timeline().start.moment = now;
    timeline().index_list = {Segment{SegmentVariety::timeline(TimelinePart::Schedule), 3}};
    show_only({VarietyKind::Timeline}, 2);
    EXPECT_EQ(timeline().start.moment, now);
    EXPECT_EQ(preview_text(), "Timeline\n");
}

}  // namespace
}  // namespace tessarel::testing
