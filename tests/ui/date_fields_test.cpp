/*
 * Tests the year, month and day fields of a timeline's start date and of one funding programme's
 * deadline, which the fixture draws together at level 4, in Berlin time unless a case picks
 * another zone. Each case stores a date through set_both or the two accessors, runs frames, drags,
 * clicks or types on a field found by its label, and then reads the stored Date's fields and
 * moment, the editor's text and the preview's text. The cases pin the ranges a value is held to,
 * the one-frame lag of day pulls and deadline moments, and the moment chosen on days whose
 * 00:01:01 a clock change skips or repeats.
 */
#include "dated_sections_fixture.h"

#include <climits>
#include <cstdint>

namespace tessarel::testing {
namespace {

// Year, month and day as plain numbers for expected values. The year is signed and the others
// unsigned, so cases can store INT32_MIN and UINT32_MAX as they stand.
struct Ymd {
    std::int32_t y;
    std::uint32_t m, d;
};

// Builds the three fields as the editor text shows them side by side, with no zero padding: {2030,
// 5, 10} gives "{ 2030 } { 5 } { 10 }".
std::string fields_text(const Ymd& date) {
    return "{ " + std::to_string(date.y) + " } { " + std::to_string(date.m) + " } { " + std::to_string(date.d) + " }";
}

// The start of the timeline and the deadline of one open programme, both
// drawn at level 4.
class DateFieldsTest : public DatedSectionsTest {
protected:
    // Both sections are made visible and given exactly one visible programme, so show_only draws
    // two sets of date fields: the deadline's first and the start's second.
    void SetUp() override {
        use_zone("Europe/Berlin");
        editor().project.timeline.visible = true;
        editor().project.funding.visible = true;
        Programme programme;
        programme.title = "Call";
        programme.visible = true;
        editor().project.funding.programmes = {programme};
        show_only({VarietyKind::Funding, VarietyKind::Timeline}, 4);
    }
    Date& start() { return editor().project.timeline.start; }
    Date& deadline() { return editor().project.funding.programmes.at(0).deadline; }
    void set_both(const Ymd& date) {
        start() = stored_date(date.y, date.m, date.d);
        deadline() = stored_date(date.y, date.m, date.d);
    }
    // The fields of the start (the second set drawn) or of the deadline (the first).
    const ItemRecord* start_field(const char* which) { return editor_items(which).at(1); }
    // With the programme's entry closed only one set is drawn, so at(1) throws and at(0) would
    // name the start's field instead.
    const ItemRecord* deadline_field(const char* which) { return editor_items(which).at(0); }

    // The stored fields as they stand, before any later frame pulls them into range.
    static Ymd ymd(const Date& date) { return {date.year, date.month, date.day}; }
    // The date of the stored moment in the current zone, which can lag the fields by a frame.
    static Ymd moment_ymd(const Date& date) {
        const LocalDateTime local = local_fields(date.moment);
        return {local.year, local.month, local.day};
    }
};

// EXPECT_EQ and the failure messages need these for Ymd; they sit in Ymd's namespace, so lookup by
// argument finds them.
bool operator==(const Ymd& a, const Ymd& b) { return a.y == b.y && a.m == b.m && a.d == b.d; }
std::ostream& operator<<(std::ostream& out, const Ymd& d) { return out << d.y << "-" << d.m << "-" << d.d; }

// Drawing alone writes the held values back into both dates. Each part goes to its nearer end:
// {2030, 13, 10} becomes {2030, 12, 10}, and {INT32_MIN, UINT32_MAX, UINT32_MAX} becomes the
// lowest year, month 12 and the day bound of 30.
TEST_F(DateFieldsTest, StoredValuesOutsideTheirRangesArePulledToTheNearestEndWhenDrawn) {
    struct Case {
        Ymd stored;
        Ymd drawn;
    };
    const Case cases[] = {
        {{2023, 5, 10}, {2024, 5, 10}},      {{2051, 5, 10}, {2050, 5, 10}},
        {{2030, 0, 10}, {2030, 1, 10}},      {{2030, 13, 10}, {2030, 12, 10}},
        {{2030, 5, 0}, {2030, 5, 1}},        {{2030, 5, 32}, {2030, 5, 30}},  // no calendar date: the bound is 30
        {{-7, 2, 31}, {2024, 2, 28}},        {{INT32_MIN, UINT32_MAX, UINT32_MAX}, {2024, 12, 30}},
        {{INT32_MAX, 4, 31}, {2050, 4, 30}},
    };
    for (const Case& c : cases) {
        set_both(c.stored);
        driver.run_frame();  // no user action
        EXPECT_EQ(ymd(start()), c.drawn) << c.stored;
        EXPECT_EQ(ymd(deadline()), c.drawn) << c.stored;
        const std::string shown = editor_text();
        const std::string fields = fields_text(c.drawn);
        EXPECT_NE(shown.find(fields), std::string::npos) << c.stored;
        // Searching again past the first match requires both sets of fields, the deadline's and
        // the start's, to show the held value.
        EXPECT_NE(shown.find(fields, shown.find(fields) + 1), std::string::npos) << c.stored;
    }
}

// A drag long enough to pass the day's top leaves day 31 for one frame whatever the month. The
// next frame pulls it back to the month's last day: 30 April, 28 February 2026, and 29 February
// 2028 in a leap year. May keeps 31.
TEST_F(DateFieldsTest, DayOnePastTheMonthsEndIsReachedAndPulledBackAFrameLater) {
    struct Case {
        Ymd stored;
        Ymd dragged;  // right after the drag's frame
        Ymd next;     // one frame later
    };
    const Case cases[] = {
        {{2026, 4, 30}, {2026, 4, 31}, {2026, 4, 30}},
        {{2026, 2, 28}, {2026, 2, 29}, {2026, 2, 28}},  // common year
        {{2028, 2, 28}, {2028, 2, 29}, {2028, 2, 29}},  // leap year
        {{2026, 5, 31}, {2026, 5, 31}, {2026, 5, 31}},
    };
    for (const Case& c : cases) {
        set_both(c.stored);
        driver.run_frames(2);
        drag_by(start_field("##day"), 80.0f);
        EXPECT_EQ(ymd(start()), c.dragged) << c.stored;
        driver.run_frame();
        EXPECT_EQ(ymd(start()), c.next) << c.stored;
        release();
        driver.run_frames(40);
        // After the release the value stays where the frame after the drag left it.
        EXPECT_EQ(ymd(start()), c.next) << c.stored;
    }
}

// A quarter unit per point of pointer movement, at the program's zoom.
TEST_F(DateFieldsTest, DragsMoveAQuarterUnitPerPoint) {
    struct Case {
        const char* field;
        float points;
        Ymd expected;
    };
    // At a quarter unit per point, 40 points make 10 years, so 2030 becomes 2040. −40 points would
    // make 2020, which is held at 2024. Eight points make two months (5 to 7), and four points
    // make one day (10 to 11).
    const Case cases[] = {
        {"##year", 40.0f, {2040, 5, 10}},   // exactly ten years
        {"##year", -40.0f, {2024, 5, 10}},  // stops at the first year
        {"##month", 8.0f, {2030, 7, 10}},
        {"##day", 4.0f, {2030, 5, 11}},
    };
    for (const Case& c : cases) {
        set_both({2030, 5, 10});
        driver.run_frames(2);
        drag_by(start_field(c.field), pt(c.points));
        EXPECT_EQ(ymd(start()), c.expected) << c.field << " " << c.points;
        release();
        driver.run_frames(40);
        EXPECT_EQ(ymd(start()), c.expected) << c.field << " " << c.points;
    }
}

// A press that moved the value a few pixels is a drag and nothing more; a
// press that changed nothing opens the field for typing.
TEST_F(DateFieldsTest, OnlyAPressThatChangedNothingOpensTyping) {
    struct Case {
        float dx;
        std::int32_t year;  // after the press
        bool typing;
    };
    // These offsets are raw pixels, not pt(). 5 and −5 move the year by one and open no typing; 0
    // and 1 leave 2030 and open the field for typing.
    const Case cases[] = {{5.0f, 2031, false}, {-5.0f, 2029, false}, {0.0f, 2030, true}, {1.0f, 2030, true}};
    for (const Case& c : cases) {
        set_both({2030, 5, 10});
        driver.run_frames(2);
        const ItemRecord* year = start_field("##year");
        const ImGuiID id = year->id;
        drag_by(year, c.dx);
        release();
        driver.run_frames(2);
        EXPECT_EQ(start().year, c.year) << c.dx;
        const ImGuiContext& g = *driver.context();
        // In ImGui's context a field is being typed in when it is both the active item and the
        // temporary text input.
        EXPECT_EQ(g.ActiveId == id && g.TempInputId == id, c.typing) << c.dx;
        // Escape leaves typing, so the next case starts from a drag field.
        driver.press_key(ImGuiKey_Escape);
        driver.run_frames(40);
    }
}

TEST_F(DateFieldsTest, MonthChangedInTheSameCallSetsTheDayBound) {
    struct Case {
        Ymd stored;
        Ymd dragged;
        Ymd next;
    };
    // The month moves from January to February in the same call that limits the day, so 31 becomes
    // 29, February's largest day, whatever the year. The common year's 29 is then pulled to 28 a
    // frame later, while 2028 keeps it.
    const Case cases[] = {
        {{2026, 1, 31}, {2026, 2, 29}, {2026, 2, 28}},
        {{2028, 1, 31}, {2028, 2, 29}, {2028, 2, 29}},
    };
    for (const Case& c : cases) {
        set_both(c.stored);
        driver.run_frames(2);
        drag_by(deadline_field("##month"), 6.0f);  // one month
        EXPECT_EQ(ymd(deadline()), c.dragged) << c.stored;
        driver.run_frame();
        EXPECT_EQ(ymd(deadline()), c.next) << c.stored;
        release();
        driver.run_frames(40);
    }
}

TEST_F(DateFieldsTest, AClickOpensTheFieldForTypingWithinItsRange) {
    set_both({2026, 5, 10});
    driver.run_frames(2);
    struct Case {
        const char* field;
        const char* typed;
        Ymd expected;
    };
    // A number past an end stops at that end, a negative one too.
    const Case cases[] = {{"##year", "2031", {2031, 5, 10}},
                          {"##year", "2100", {2050, 5, 10}},
                          {"##month", "-5", {2050, 1, 10}},
                          {"##day", "-1", {2050, 1, 1}},
                          {"##day", "45", {2050, 1, 31}}};
    for (const auto& [field, typed, expected] : cases) {
        driver.click_at(start_field(field)->rect.GetCenter());
        // One frame lets the click open the field before Ctrl+A selects its text, so the typed
        // number replaces it.
        driver.run_frame();
        driver.press_key(ImGuiKey_A, ImGuiMod_Ctrl);
        driver.type(typed);
        driver.press_key(ImGuiKey_Enter);
        driver.run_frame();
        EXPECT_EQ(ymd(start()), expected) << typed;
        driver.run_frames(40);
    }
}

TEST_F(DateFieldsTest, DeadlineMomentFollowsAFrameLaterAndTheStartInTheSameFrame) {
    set_both({2026, 5, 10});
    driver.run_frames(2);
    // Both moments sit at 00:01:01 on the chosen day, at Berlin's summer offset of 7200 seconds.
    EXPECT_EQ(local_fields(deadline().moment), (LocalDateTime{2026, 5, 10, 0, 1, 1, 0, 7200}));
    EXPECT_EQ(local_fields(start().moment), (LocalDateTime{2026, 5, 10, 0, 1, 1, 0, 7200}));

    drag_by(deadline_field("##day"), 6.0f);
    EXPECT_EQ(ymd(deadline()), (Ymd{2026, 5, 11}));
    // The deadline's fields change during the drag, but its moment keeps the old day until the
    // next frame.
    EXPECT_EQ(moment_ymd(deadline()), (Ymd{2026, 5, 10}));
    driver.run_frame();
    EXPECT_EQ(moment_ymd(deadline()), (Ymd{2026, 5, 11}));
    // The preview is drawn before the editor, so on the frame the moment moves it still shows the
    // old deadline.
    EXPECT_NE(preview_text().find("Application deadline: 2026-05-10"), std::string::npos);
    driver.run_frame();  // the preview is drawn before the editor
    EXPECT_NE(preview_text().find("Application deadline: 2026-05-11"), std::string::npos);
    release();
    driver.run_frames(40);

    drag_by(start_field("##day"), 6.0f);
    EXPECT_EQ(ymd(start()), (Ymd{2026, 5, 11}));
    // The start's moment follows its fields in the same frame as the drag.
    EXPECT_EQ(local_fields(start().moment), (LocalDateTime{2026, 5, 11, 0, 1, 1, 0, 7200}));
    driver.run_frame();
    EXPECT_NE(preview_text().find("Proposed project start: 2026-05-11"), std::string::npos);
    release();
}

TEST_F(DateFieldsTest, DayPastTheMonthsEndTakesTheDayBeforeForTheDeadlineAndNowForTheStart) {
    set_both({2026, 4, 30});
    driver.run_frames(2);
    drag_by(deadline_field("##day"), 80.0f);
    EXPECT_EQ(ymd(deadline()), (Ymd{2026, 4, 31}));
    // The deadline takes the day before a day past the month's end: 31 April gives 29 April a
    // frame after the fields are pulled to 30. Another frame brings the moment in line with 30
    // April.
    EXPECT_EQ(moment_ymd(deadline()), (Ymd{2026, 4, 30}));
    driver.run_frame();
    EXPECT_EQ(ymd(deadline()), (Ymd{2026, 4, 30}));
    EXPECT_EQ(moment_ymd(deadline()), (Ymd{2026, 4, 29}));
    driver.run_frame();
    EXPECT_EQ(moment_ymd(deadline()), (Ymd{2026, 4, 30}));
    release();
    driver.run_frames(40);

    drag_by(start_field("##day"), 80.0f);
    EXPECT_EQ(ymd(start()), (Ymd{2026, 4, 31}));
    // The start's moment becomes now while its day is 31. The preview then shows now's date, which
    // the check gives as 2026-06-15, until the next frame pulls the fields to 30 and sets the
    // moment to that day's 00:01:01.
    EXPECT_EQ(start().moment, now);
    driver.run_frame();
    EXPECT_NE(preview_text().find("Proposed project start: 2026-06-15"), std::string::npos);
    EXPECT_EQ(ymd(start()), (Ymd{2026, 4, 30}));
    EXPECT_EQ(local_fields(start().moment), (LocalDateTime{2026, 4, 30, 0, 1, 1, 0, 7200}));
    release();
}

// The day before a date past its month's end takes its moment by the same
// rule as any date: a day whose 00:01:01 is skipped still has one.
TEST_F(DateFieldsTest, DeadlineDayBeforeWithAClockChangeAtMidnightKeepsItsDate) {
    use_zone("Africa/Cairo");  // the clocks skip 00:00-01:00 on 29 April 2033
    deadline() = stored_date(2033, 4, 31);
    deadline().moment = now;
    driver.run_frame();
    EXPECT_EQ(ymd(deadline()), (Ymd{2033, 4, 30}));
    // The day before 31 April is 29 April, whose 00:01:01 is skipped, so its moment is the first
    // instant after the skip, 01:00:00.
    EXPECT_EQ(local_fields(deadline().moment), (LocalDateTime{2033, 4, 29, 1, 0, 0, 0, 3 * 3600}));
    driver.run_frame();
    EXPECT_EQ(local_fields(deadline().moment), (LocalDateTime{2033, 4, 30, 0, 1, 1, 0, 3 * 3600}));
}

TEST_F(DateFieldsTest, ClosedProgrammeEntryLeavesItsDatesAlone) {
    set_both({2026, 5, 10});
    driver.run_frames(2);
    // Index 1 is the programme's own tick, which opens or closes its entry.
    toggle_entry_of(editor_items("##tick").at(1));  // the block's own tick comes first
    driver.run_frames(2);
    EXPECT_EQ(editor_items("##year").size(), 1u);  // only the start's
    deadline() = stored_date(2023, 4, 31);
    deadline().moment = now;
    // While the entry is closed, three frames leave the date, even an impossible one, and its
    // moment alone.
    driver.run_frames(3);
    EXPECT_EQ(ymd(deadline()), (Ymd{2023, 4, 31}));
    EXPECT_EQ(deadline().moment, now);

    toggle_entry_of(editor_items("##tick").at(1));
    driver.run_frames(2);
    // Reopening holds 2023 at 2024 and pulls 31 April to 30, with the moment at that day's
    // 00:01:01.
    EXPECT_EQ(ymd(deadline()), (Ymd{2024, 4, 30}));
    EXPECT_EQ(local_fields(deadline().moment), (LocalDateTime{2024, 4, 30, 0, 1, 1, 0, 7200}));
}

// Days whose 00:01:01 is skipped or repeated by a clock change at midnight:
// the chosen day stays in the fields, and both previews show it.
TEST_F(DateFieldsTest, DaysWithAClockChangeAtMidnightKeepTheChosenDate) {
    struct Case {
        const char* zone;
        Ymd date;
        // A day whose 00:01:01 is skipped gets 01:00:00. A repeated one keeps 00:01:01 at the
        // offset after the change, as the cases show.
        LocalDateTime moment;  // the earliest instant of the day at or after 00:01:01
    };
    const Case cases[] = {
        {"America/Havana", {2024, 3, 10}, {2024, 3, 10, 1, 0, 0, 0, -4 * 3600}},  // skipped
        {"America/Havana", {2024, 11, 3}, {2024, 11, 3, 0, 1, 1, 0, -4 * 3600}},  // repeated
        {"Atlantic/Azores", {2026, 3, 29}, {2026, 3, 29, 1, 0, 0, 0, 0}},         // skipped
        {"Atlantic/Azores", {2026, 10, 25}, {2026, 10, 25, 0, 1, 1, 0, 0}},       // repeated
        {"America/Santiago", {2024, 9, 8}, {2024, 9, 8, 1, 0, 0, 0, -3 * 3600}},  // skipped
        {"America/Santiago", {2024, 9, 9}, {2024, 9, 9, 0, 1, 1, 0, -3 * 3600}},  // ordinary
    };
    for (const Case& c : cases) {
        use_zone(c.zone);
        set_both(c.date);
        // Three frames cover the deadline moment's one-frame lag and the preview's further frame.
        driver.run_frames(3);
        EXPECT_EQ(ymd(start()), c.date) << c.zone;
        EXPECT_EQ(ymd(deadline()), c.date) << c.zone;
        EXPECT_EQ(local_fields(start().moment), c.moment) << c.zone << " " << c.date;
        EXPECT_EQ(local_fields(deadline().moment), c.moment) << c.zone << " " << c.date;
        char text[16];
        // The preview pads month and day to two digits, unlike the editor's fields.
        std::snprintf(text, sizeof text, "%d-%02u-%02u", c.date.y, c.date.m, c.date.d);
        const std::string shown = preview_text();
        EXPECT_NE(shown.find(std::string("Application deadline: ") + text), std::string::npos) << shown;
        EXPECT_NE(shown.find(std::string("Proposed project start: ") + text), std::string::npos) << shown;
        const std::string fields = fields_text(c.date);
        const std::string edited = editor_text();
        EXPECT_NE(edited.find(fields), std::string::npos) << c.zone;
        EXPECT_NE(edited.find(fields, edited.find(fields) + 1), std::string::npos) << c.zone;
    }
}

}  // namespace
}  // namespace tessarel::testing
