#pragma once
// Opening: the chunks of a `Store` applied one by one onto a fresh project.

#include <cstdint>
#include <optional>

#include "model/clock.h"
#include "model/project.h"
#include "model/store.h"

namespace tessarel {

// Never fails: chunks that name no place, or whose date cannot be formed, are passed over.
Project project_from_store(Store store, const TimeZone& zone);
Project project_from_store(Store store);  // in the machine's zone

// The date with its moment at 00:01:01 local time of that day; nothing when that is no
// calendar date or when the clocks skip or repeat that local time.
std::optional<Date> date_from_ymd(std::int32_t year, std::uint32_t month, std::uint32_t day, const TimeZone& zone);
std::optional<Date> date_from_ymd(std::int32_t year, std::uint32_t month, std::uint32_t day);

}  // namespace tessarel
