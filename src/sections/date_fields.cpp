#include "sections/date_fields.h"

#include "ui/widgets.h"
#include "ui/zoom.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

namespace tessarel {

namespace {

// A quarter unit per point of pointer movement; the toolkit counts pixels.
constexpr float drag_speed = 0.25f / zoom_factor;

// The toolkit clamps only what the user enters, so a value from a file is
// pulled into range here, before the field shows it and after it is edited.
// The field edits a signed 64-bit copy: a minus typed into a month or a day
// then stops at the low end instead of wrapping round to the high one.
template <class T>
void drag_whole(const char* id, T& value, T low, T high, float width) {
    const std::int64_t lowest = low;
    const std::int64_t highest = high;
    std::int64_t shown = std::clamp<std::int64_t>(value, lowest, highest);
    ImGui::SetNextItemWidth(pt(width));
    ImGui::DragScalar(id, ImGuiDataType_S64, &shown, drag_speed, &lowest, &highest, "%lld",
                      ImGuiSliderFlags_AlwaysClamp);
    type_on_click();
    value = static_cast<T>(std::clamp(shown, lowest, highest));
}

}  // namespace

void show_date_fields(std::int32_t& year, std::uint32_t& month, std::uint32_t& day, bool exists,
                      std::uint32_t& day_bound) {
    drag_whole<std::int32_t>("##year", year, first_year, last_year, 52.0f);
    ImGui::SameLine();
    drag_whole<std::uint32_t>("##month", month, 1u, 12u, 36.0f);
    // The month as just drawn, the existence as before this call.
    if (month == 2)
        day_bound = std::min(day_bound, exists ? 29u : 28u);
    else if (!exists)
        day_bound = std::min(day_bound, 30u);
    day_bound = std::max(day_bound, 1u);
    ImGui::SameLine();
    drag_whole<std::uint32_t>("##day", day, 1u, day_bound, 36.0f);
}

std::optional<LocalMoment> day_moment(const TimeZone& zone, std::int32_t year, std::uint32_t month, std::uint32_t day) {
    return earliest_moment_from(zone, year, month, day, 0, 1, 1);
}

std::string date_text(const LocalMoment& moment) {
    const LocalDateTime local = local_fields(moment);
    char text[40];
    std::snprintf(text, sizeof text, "%d-%02u-%02u", static_cast<int>(local.year), static_cast<unsigned>(local.month),
                  static_cast<unsigned>(local.day));
    return text;
}

}  // namespace tessarel
