/*
 * Draws the timeline section: a schedule of start date and duration, and a milestone list, in the
 * order and at the level the timeline's index list sets. The editor keeps the duration between 0
 * and 10 years before and after the drag. It also recomputes the start's moment from its year,
 * month and day in every frame the schedule is drawn. The preview prints both schedule lines
 * through the same text helpers, so the number format and unit match the editor.
 */
#include "sections/timeline.h"

#include "model/defaults.h"
#include "sections/date_fields.h"
#include "sections/header_rows.h"
#include "sections/index_walk.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <imgui.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tessarel {

namespace {

// The duration bounds, in years, are shared by the drag widget and by the clamp applied to stored
// values.
constexpr float shortest_duration = 0.0f;
constexpr float longest_duration = 10.0f;

// A file may hold any float: NaN counts as no duration, the rest is pulled
// into range, and minus zero is zero.
float duration_in_range(float duration) {
    // NaN is caught first because std::clamp compares false both ways and would return NaN
    // unchanged.
    if (std::isnan(duration)) return shortest_duration;
    // Adding 0.0f turns -0.0 into +0.0, because -0 + +0 is +0 under default rounding, so the
    // duration never prints as "-0". Infinities clamp to 0 or 10.
    return std::clamp(duration, shortest_duration, longest_duration) + 0.0f;
}

}  // namespace

std::string duration_text(float duration) {
    // Positional, never scientific: 0.0001 reads "0.0001", 3 reads "3".
    char text[128];
    // No precision is given, so the output is the shortest form that round-trips. In fixed form
    // the largest float takes 39 digits, well within 128 characters.
    const auto result = std::to_chars(text, text + sizeof text, duration, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

// Only exactly 1 reads "year"; 0, 0.5 and 2 all read "years".
const char* duration_unit(float duration) { return duration == 1.0f ? "year" : "years"; }

void show_start_label() {
    info_label(
        "Proposed project start:",
        "Take a moment to estimate when you and your partners could realistically begin. Not everyone needs to start "
        "on the same day, but the start date for some partners may be crucial for the project’s timeline.");
}

void show_duration_label() {
    info_label(
        "Proposed project duration:",
        "Enter the proposed project duration in years. If you're planning to involve PhD students, consider that their "
        "work typically spans over 2 years, so a minimum duration of 3 years might be ideal.");
}

void show_milestones_label() { label("Milestones:"); }

void show_duration_field(float& duration) {
    // Clamped before the drag so an out-of-range stored value is never shown, and again after, so
    // the stored value is in range before the unit is chosen.
    duration = duration_in_range(duration);
    // One year per point of pointer movement, shown as the preview shows it.
    drag_decimal("duration", duration, shortest_duration, longest_duration, 1.0f, duration_text(duration), 60.0f);
    duration = duration_in_range(duration);
    ImGui::SameLine();
    label(duration_unit(duration));
}

void show_timeline_schedule(Date& start, float& duration, const SectionUi& ui) {
    grid_row();
    show_start_label();
    // The existence check uses the date as it stood before this frame's field edits, and the
    // result is handed to the date fields.
    const bool exists = day_moment(ui.zone, start.year, start.month, start.day).has_value();
    grid_second_cell();
    std::uint32_t day_bound = 31;
    show_date_fields(start.year, start.month, start.day, exists, day_bound);
    // From the date as the fields left it, in every frame the grid is drawn.
    const std::optional<LocalMoment> moment = day_moment(ui.zone, start.year, start.month, start.day);
    // A date with no moment in the zone falls back to the current local moment, so start.moment is
    // always set. The preview prints this moment, not the fields.
    start.moment = moment ? *moment : ui.now;

    grid_row();
    show_duration_label();
    grid_second_cell();
    show_duration_field(duration);
}

void show_timeline_body(Timeline& timeline, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    if (edit_section_titles) show_rename_row(timeline.title);
    walk_index(timeline.index_list, level, VarietyKind::TimelinePart, [&](const SegmentVariety& variety) {
        switch (variety.timeline_part()) {
            case TimelinePart::Schedule:
                space(10.0f);
                // The schedule is drawn, and the grid ended, only when begin_grid reports that the
                // grid began.
                if (begin_grid("schedule_grid")) {
                    show_timeline_schedule(timeline.start, timeline.duration, ui);
                    end_grid();
                }
                break;
            case TimelinePart::Milestones:
                space(10.0f);
                show_milestones_label();
                edit_note_list(timeline.milestones, "milestones", ui);
                add_note_button(timeline.milestones, add_note_text_b);
                break;
            default:
                break;  // a part this version does not know
        }
    });
}

void edit_timeline(Timeline& timeline, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    const std::string title = display_title(timeline.title, DEFAULT_TIMELINE_TITLE);
    section_block(
        "collapsing_header_timeline", true, [&] { show_timeline_header(title, timeline.visible); },
        [&] { show_timeline_body(timeline, ui, edit_section_titles, level); });
}

void preview_timeline(const Timeline& timeline, const SectionUi& ui, std::uint64_t level) {
    if (!timeline.visible) return;
    preview_heading(display_title(timeline.title, DEFAULT_TIMELINE_TITLE));
    walk_index(timeline.index_list, level, VarietyKind::TimelinePart, [&](const SegmentVariety& variety) {
        switch (variety.timeline_part()) {
            case TimelinePart::Schedule:
                // The start line prints the stored moment that the editor last set; the year,
                // month and day fields are not read here.
                label("Proposed project start: " + date_text(timeline.start.moment));
                // Uses the same text and unit as the editor shows beside the drag. For example,
                // 2.5 reads "Proposed project duration: 2.5 years".
                label(std::string("Proposed project duration: ") + duration_text(timeline.duration) + " " +
                      duration_unit(timeline.duration));
                break;
            case TimelinePart::Milestones:
                // Milestones print without their label, each ticked note after its own 10-point
                // space.
                preview_notes(timeline.milestones, ui);
                break;
            default:
                break;
        }
    });
}

}  // namespace tessarel
