#pragma once
// The local clock: current local time, calendar checks, and the local moments of a local
// date and time of day, all in a time zone handed in by the caller. Production code passes
// `TimeZone::machine()`; tests hand in real zones of the tz database.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

namespace tessarel {

using Microseconds = std::chrono::microseconds;
using Instant = std::chrono::sys_time<Microseconds>;

// A point in time together with the UTC offset of the zone it is expressed in, so it
// carries its local date, time of day and offset. Local wall time = instant + offset.
struct LocalMoment {
    Instant instant{};
    std::chrono::seconds offset{0};

    friend bool operator==(const LocalMoment&, const LocalMoment&) = default;
};

// The broken-down local wall time of a moment.
struct LocalDateTime {
    std::int32_t year = 1970;
    std::uint32_t month = 1;
    std::uint32_t day = 1;
    std::uint32_t hour = 0;
    std::uint32_t minute = 0;
    std::uint32_t second = 0;
    std::uint32_t microsecond = 0;
    std::int32_t offset_seconds = 0;  // local minus UTC

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// A zone of the tz database, UTC (which needs no database), or the C library's reading of a TZ
// that names no zone of the database. Cheap to copy. A zone applies its rule for every year,
// also past the last transition its zone file lists.
class TimeZone {
public:
    TimeZone() = default;  // UTC
    static TimeZone utc() { return TimeZone(); }
    // The zone of that name in the tz database, if there is one.
    static std::optional<TimeZone> named(std::string_view name);
    // The C library's zone: TZ when set (a leading ':' ignored), else /etc/localtime. A TZ that
    // the database has no zone for (rule strings such as "CET-1CEST,M3.5.0,M10.5.0/3", leap-second
    // zones) keeps the C library's own rule, which follows the process's TZ as of the last tzset().
    static TimeZone machine();

    std::string name() const;

    friend bool operator==(const TimeZone& a, const TimeZone& b) { return a.name() == b.name(); }

    struct Rules;                                        // the loaded zone, private to the clock
    const Rules* rules() const { return rules_.get(); }  // null for UTC

private:
    explicit TimeZone(std::shared_ptr<const Rules> rules) : rules_(std::move(rules)) {}
    std::shared_ptr<const Rules> rules_;
};

// Whether year-month-day is a date of the calendar (leap years counted) whose year the
// date library can represent (-32767..32767).
bool is_calendar_date(std::int32_t year, std::uint32_t month, std::uint32_t day);

// The moments of a local date at a time of day: none (no calendar date, or the clocks skip
// that time), one, or two (the clocks are set back over it; `first` is the earlier).
struct LocalMoments {
    enum class Count { None, One, Two };
    Count count = Count::None;
    LocalMoment first;
    LocalMoment second;
};
LocalMoments local_moments(const TimeZone& zone, std::int32_t year, std::uint32_t month, std::uint32_t day,
                           std::uint32_t hour, std::uint32_t minute, std::uint32_t second);

// The earliest instant of a local day whose wall time is at or after hour:minute:second: the
// one moment of that time, the earlier of two, or the end of the skipped interval when the
// clocks skip it. Empty when year-month-day is no calendar date or the day has no such instant
// (the clocks skip the rest of the day).
std::optional<LocalMoment> earliest_moment_from(const TimeZone& zone, std::int32_t year, std::uint32_t month,
                                                std::uint32_t day, std::uint32_t hour, std::uint32_t minute,
                                                std::uint32_t second);

// The current local date and time.
LocalMoment now_local(const TimeZone& zone);

// An instant expressed in a zone (for moments read as UTC instants with another offset).
LocalMoment to_local(const TimeZone& zone, Instant instant);

// The local wall time that a moment carries (its own offset; no zone needed).
LocalDateTime local_fields(const LocalMoment& moment);

}  // namespace tessarel
