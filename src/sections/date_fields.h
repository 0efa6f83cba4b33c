#pragma once

#include "model/clock.h"

#include <cstdint>
#include <optional>
#include <string>

// The year, month and day fields of a date, the lookup of a stored date's
// moment, and the grid both dated editors draw them in.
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

// After a drag value: a plain click (released without moving) opens the
// field for typing a number.
void type_on_click();

// The moment of a stored date: the earliest local instant of that day at or
// after 00:01:01. A day whose 00:01:01 is skipped or repeated by a clock
// change still has one, so the date the user chose is the date shown. Empty
// for no calendar date.
std::optional<LocalMoment> day_moment(const TimeZone& zone, std::int32_t year, std::uint32_t month, std::uint32_t day);

// The local calendar date of a moment as year-MM-DD.
std::string date_text(const LocalMoment& moment);

// A grid of two columns, 40 points between them and 14 between rows, under
// a fixed identifier. Call end_grid() only when begin_grid() returned true.
bool begin_grid(const char* id);
void end_grid();

}  // namespace tessarel
