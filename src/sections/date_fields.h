#pragma once

#include "model/clock.h"

#include <cstdint>
#include <optional>
#include <string>

// The year, month and day fields of a date and the moment of a stored date.
namespace tessarel {

inline constexpr std::int32_t first_year = 2024;
inline constexpr std::int32_t last_year = 2050;

// The three fields side by side: year 2024–2050, month 1–12, day 1 to the
// bound. A stored value outside its range is pulled to the nearest end when
// drawn. The bound (31 from the caller) is lowered for the month as it stands
// after the month field, and for whether the date existed before the call.
// Changes year, month and day only.
void show_date_fields(std::int32_t& year, std::uint32_t& month, std::uint32_t& day, bool exists,
                      std::uint32_t& day_bound);

// The moment of a stored date: the earliest local instant of that day at or
// after 00:01:01. A day whose 00:01:01 is skipped or repeated by a clock
// change still has one, so the date the user chose is the date shown. Empty
// for no calendar date. The one rule for every dated field's moment.
std::optional<LocalMoment> day_moment(const TimeZone& zone, std::int32_t year, std::uint32_t month, std::uint32_t day);

// The local calendar date of a moment as year-MM-DD.
std::string date_text(const LocalMoment& moment);

}  // namespace tessarel
