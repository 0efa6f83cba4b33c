#include "model/clock.h"

#include <date/date.h>
#include <date/tz.h>

#include <cstdlib>
#include <filesystem>
#include <exception>

namespace tessarel {

namespace {

using std::chrono::seconds;

const date::time_zone* find_zone(std::string_view name) {
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// TZ may name a zone file by path, as the C library allows; a link such as /etc/localtime
// is followed to the file it names.
std::string zone_name_of(std::string_view tz) {
    std::string name(tz);
    if (!name.empty() && name.front() == '/') {
        std::error_code ec;
        const auto real = std::filesystem::canonical(name, ec);
        if (!ec) name = real.string();
    }
    for (std::string_view prefix : {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/", "/usr/share/lib/zoneinfo/"}) {
        if (std::string_view(name).substr(0, prefix.size()) == prefix) return name.substr(prefix.size());
    }
    return name;
}

seconds offset_at(const date::time_zone* zone, Instant instant) {
    if (zone == nullptr) return seconds{0};
    return zone->get_info(std::chrono::floor<seconds>(instant)).offset;
}

}  // namespace

std::optional<TimeZone> TimeZone::named(std::string_view name) {
    if (const date::time_zone* zone = find_zone(name)) return TimeZone(zone);
    return std::nullopt;
}

TimeZone TimeZone::machine() {
    if (const char* tz = std::getenv("TZ")) {
        std::string_view value = tz;
        if (!value.empty() && value.front() == ':') value.remove_prefix(1);
        const std::string name = zone_name_of(value);
        // An empty TZ, or one the database does not know, means UTC to the C library as well
        // (short of POSIX rule strings, which no tz database zone can stand for).
        if (name.empty()) return TimeZone();
        if (const date::time_zone* zone = find_zone(name)) return TimeZone(zone);
        return TimeZone();
    }
    try {
        return TimeZone(date::current_zone());
    } catch (const std::exception&) {
        return TimeZone();
    }
}

std::string TimeZone::name() const {
    if (zone_ == nullptr) return "UTC";
    return std::string(zone_->name());
}

bool is_calendar_date(std::int32_t year, std::uint32_t month, std::uint32_t day) {
    // Bounds first: the date library keeps years in 16 bits and months and days in 8.
    if (year < static_cast<int>(date::year::min()) || year > static_cast<int>(date::year::max())) {
        return false;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    return date::year_month_day{date::year{year}, date::month{month}, date::day{day}}.ok();
}

LocalMoments local_moments(const TimeZone& zone, std::int32_t year, std::uint32_t month, std::uint32_t day,
                           std::uint32_t hour, std::uint32_t minute, std::uint32_t second) {
    LocalMoments out;
    if (!is_calendar_date(year, month, day) || hour > 23 || minute > 59 || second > 59) {
        return out;
    }
    const date::local_days local_day{date::year{year} / date::month{month} / date::day{day}};
    const date::local_seconds wall =
        local_day + std::chrono::hours{hour} + std::chrono::minutes{minute} + seconds{second};
    auto moment_with = [&](seconds offset) {
        const auto utc = date::sys_seconds{wall.time_since_epoch()} - offset;
        return LocalMoment{std::chrono::time_point_cast<Microseconds>(utc), offset};
    };
    if (zone.zone() == nullptr) {
        out.count = LocalMoments::Count::One;
        out.first = moment_with(seconds{0});
        return out;
    }
    const date::local_info info = zone.zone()->get_info(wall);
    switch (info.result) {
        case date::local_info::unique:
            out.count = LocalMoments::Count::One;
            out.first = moment_with(info.first.offset);
            break;
        case date::local_info::ambiguous:
            out.count = LocalMoments::Count::Two;
            out.first = moment_with(info.first.offset);
            out.second = moment_with(info.second.offset);
            break;
        default:
            break;
    }
    return out;
}

std::optional<LocalMoment> earliest_moment_from(const TimeZone& zone, std::int32_t year, std::uint32_t month,
                                                std::uint32_t day, std::uint32_t hour, std::uint32_t minute,
                                                std::uint32_t second) {
    const LocalMoments found = local_moments(zone, year, month, day, hour, minute, second);
    if (found.count != LocalMoments::Count::None) return found.first;
    if (!is_calendar_date(year, month, day) || hour > 23 || minute > 59 || second > 59 || zone.zone() == nullptr) {
        return std::nullopt;
    }
    const date::local_days local_day{date::year{year} / date::month{month} / date::day{day}};
    const date::local_seconds wall =
        local_day + std::chrono::hours{hour} + std::chrono::minutes{minute} + seconds{second};
    const date::local_info info = zone.zone()->get_info(wall);
    // The gap ends where the later offset begins; that instant may already be on a later day.
    const LocalMoment end = to_local(zone, std::chrono::time_point_cast<Microseconds>(info.second.begin));
    const LocalDateTime fields = local_fields(end);
    if (fields.year != year || fields.month != month || fields.day != day) return std::nullopt;
    return end;
}

LocalMoment to_local(const TimeZone& zone, Instant instant) {
    return LocalMoment{instant, offset_at(zone.zone(), instant)};
}

LocalMoment now_local(const TimeZone& zone) {
    const auto now = std::chrono::floor<Microseconds>(std::chrono::system_clock::now());
    return to_local(zone, Instant{now.time_since_epoch()});
}

LocalDateTime local_fields(const LocalMoment& moment) {
    const auto wall = moment.instant + moment.offset;
    const auto day = std::chrono::floor<date::days>(wall);
    const date::year_month_day ymd{date::sys_days{day.time_since_epoch()}};
    const auto time = wall - day;  // microseconds since local midnight
    const date::hh_mm_ss<Microseconds> hms{time};
    LocalDateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<unsigned>(ymd.month());
    out.day = static_cast<unsigned>(ymd.day());
    out.hour = static_cast<std::uint32_t>(hms.hours().count());
    out.minute = static_cast<std::uint32_t>(hms.minutes().count());
    out.second = static_cast<std::uint32_t>(hms.seconds().count());
    out.microsecond = static_cast<std::uint32_t>(hms.subseconds().count());
    out.offset_seconds = static_cast<std::int32_t>(moment.offset.count());
    return out;
}

}  // namespace tessarel
