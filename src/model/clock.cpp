#include "model/clock.h"

#include <absl/time/civil_time.h>
#include <absl/time/time.h>
#include <date/date.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace tessarel {

struct TimeZone::Rules {
    absl::TimeZone zone;
    std::string name;
    // The C library's own reading of TZ instead of `zone`, for what abseil does not load.
    bool c_library = false;
};

namespace {

using std::chrono::seconds;

constexpr std::string_view zone_dirs[] = {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/", "/usr/share/lib/zoneinfo/"};

// A database name is a relative path of plain parts: no way out of the zone directory, and
// none of the zone library's own prefixes ("file:", "libc:", "Fixed/UTC+hh:mm").
bool is_database_name(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::size_t part_start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string_view part = name.substr(part_start, i - part_start);
            if (part.empty() || part == "." || part == "..") return false;
            part_start = i + 1;
            continue;
        }
        const char c = name[i];
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '+' || c == '.';
        if (!plain) return false;
    }
    return true;
}

using RulesPtr = std::shared_ptr<const TimeZone::Rules>;

// `source` is a database name or an absolute path of a zone file.
std::optional<RulesPtr> load(const std::string& source, std::string name) {
    absl::TimeZone zone;
    if (!absl::LoadTimeZone(source, &zone)) return std::nullopt;
    return std::make_shared<const TimeZone::Rules>(TimeZone::Rules{zone, std::move(name)});
}

std::optional<RulesPtr> load_named(std::string_view name) {
    if (!is_database_name(name)) return std::nullopt;
    const std::string text(name);
    return load(text, text);
}

// TZ may name a zone file by path, as the C library allows; a link such as /etc/localtime is
// followed to the file it names, and a file of the zone directory goes by its database name.
std::optional<RulesPtr> load_tz(std::string_view tz) {
    if (tz.front() != '/') return load_named(tz);
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(std::filesystem::path(tz), ec);
    if (ec) return std::nullopt;
    const std::string path = real.string();
    for (std::string_view dir : zone_dirs) {
        if (std::string_view(path).substr(0, dir.size()) == dir) {
            if (auto rules = load_named(std::string_view(path).substr(dir.size()))) return rules;
        }
    }
    // A zone file elsewhere (such as a copied /etc/localtime) is read as the C library reads it.
    return load(path, path);
}

absl::Time to_absl(Instant instant) { return absl::FromUnixMicros(instant.time_since_epoch().count()); }

Instant from_absl(absl::Time time) { return Instant{Microseconds{absl::ToUnixMicros(time)}}; }

constexpr absl::CivilSecond unix_epoch(1970, 1, 1, 0, 0, 0);

// The C library's zone works on whole seconds of its time_t. Its wall time is the reference,
// also in leap-second zones, where the time_t counts leap seconds and wall = t + offset - leap
// seconds so far: their offset here is wall minus t.
std::optional<std::tm> c_fields(std::int64_t t) {
    const std::time_t value = static_cast<std::time_t>(t);
    std::tm out{};
    if (localtime_r(&value, &out) == nullptr) return std::nullopt;
    return out;
}

absl::CivilSecond civil_of(const std::tm& f) {
    return absl::CivilSecond(f.tm_year + std::int64_t{1900}, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec);
}

std::int64_t c_offset(std::int64_t t) {
    const std::optional<std::tm> fields = c_fields(t);
    return fields ? (civil_of(*fields) - unix_epoch) - t : 0;
}

// Whether the C library shows exactly `wall` at t (a leap second's :60 is no :00 of the next minute).
bool c_shows(std::int64_t t, absl::CivilSecond wall) {
    const std::optional<std::tm> fields = c_fields(t);
    return fields && fields->tm_sec == wall.second() && civil_of(*fields) == wall;
}

struct OffsetChange {
    std::int64_t at;  // the first second of the new offset
    std::int64_t before;
    std::int64_t after;
};

// The C library lists no transitions: they are found by sampling the offset and bisecting
// between samples that differ. An offset in force for less than a step could be missed.
constexpr std::int64_t c_step = 3600;
// Beyond any offset from UTC that the C library accepts (24:59:59), leap seconds included.
constexpr std::int64_t c_reach = 26 * 3600;

struct OffsetsNear {
    std::int64_t first = 0;  // the offset at the start of the interval
    std::vector<OffsetChange> changes;
};

OffsetsNear c_offsets_between(std::int64_t from, std::int64_t to) {
    OffsetsNear out;
    std::int64_t a = from;
    std::int64_t offset_a = c_offset(a);
    out.first = offset_a;
    std::int64_t b = std::min(a + c_step, to);
    while (a < to) {
        if (c_offset(b) == offset_a) {
            a = b;
            b = std::min(a + c_step, to);
            continue;
        }
        std::int64_t lo = a;  // offset_a at lo, another at hi
        std::int64_t hi = b;
        while (hi - lo > 1) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            (c_offset(mid) == offset_a ? lo : hi) = mid;
        }
        const std::int64_t offset_hi = c_offset(hi);
        out.changes.push_back(OffsetChange{hi, offset_a, offset_hi});
        // The rest of this step may hold a further change.
        a = hi;
        offset_a = offset_hi;
    }
    return out;
}

LocalMoments c_local_moments(absl::CivilSecond wall) {
    const std::int64_t local = wall - unix_epoch;
    const OffsetsNear near = c_offsets_between(local - c_reach, local + c_reach);
    std::vector<std::int64_t> offsets{near.first};
    for (const OffsetChange& change : near.changes) offsets.push_back(change.after);
    std::vector<std::int64_t> instants;
    for (std::int64_t offset : offsets) {
        if (c_shows(local - offset, wall)) instants.push_back(local - offset);
    }
    std::sort(instants.begin(), instants.end());
    instants.erase(std::unique(instants.begin(), instants.end()), instants.end());
    const auto moment = [&](std::int64_t t) { return LocalMoment{Instant{seconds{t}}, seconds{local - t}}; };
    LocalMoments out;
    if (instants.size() == 1) {
        out.count = LocalMoments::Count::One;
        out.first = moment(instants[0]);
    } else if (instants.size() >= 2) {
        out.count = LocalMoments::Count::Two;
        out.first = moment(instants[0]);
        out.second = moment(instants[1]);
    }
    return out;
}

// Where the clocks jump over `wall`: the first moment of the later offset.
std::optional<LocalMoment> c_gap_end(absl::CivilSecond wall) {
    const std::int64_t local = wall - unix_epoch;
    for (const OffsetChange& change : c_offsets_between(local - c_reach, local + c_reach).changes) {
        if (change.at - 1 + change.before < local && local < change.at + change.after) {
            return LocalMoment{Instant{seconds{change.at}}, seconds{change.after}};
        }
    }
    return std::nullopt;
}

seconds offset_at(const TimeZone& zone, Instant instant) {
    if (zone.rules() == nullptr) return seconds{0};
    if (zone.rules()->c_library) {
        return seconds{c_offset(std::chrono::floor<seconds>(instant).time_since_epoch().count())};
    }
    return seconds{zone.rules()->zone.At(to_absl(instant)).offset};
}

bool is_time_of_day(std::uint32_t hour, std::uint32_t minute, std::uint32_t second) {
    return hour <= 23 && minute <= 59 && second <= 59;
}

absl::CivilSecond civil(std::int32_t year, std::uint32_t month, std::uint32_t day, std::uint32_t hour,
                        std::uint32_t minute, std::uint32_t second) {
    return absl::CivilSecond(year, static_cast<int>(month), static_cast<int>(day), static_cast<int>(hour),
                             static_cast<int>(minute), static_cast<int>(second));
}

// The moment at which the wall time `wall` is reached by the instant `time`.
LocalMoment moment_at(absl::CivilSecond wall, absl::Time time) {
    const seconds local_since_epoch{wall - unix_epoch};
    const Instant instant = from_absl(time);
    return LocalMoment{instant, local_since_epoch - std::chrono::floor<seconds>(instant.time_since_epoch())};
}

}  // namespace

std::optional<TimeZone> TimeZone::named(std::string_view name) {
    if (auto rules = load_named(name)) return TimeZone(std::move(*rules));
    return std::nullopt;
}

TimeZone TimeZone::machine() {
    std::string_view tz = "/etc/localtime";
    if (const char* value = std::getenv("TZ")) {
        tz = value;
        if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
    }
    // An empty TZ means UTC to the C library as well.
    if (tz.empty()) return TimeZone();
    if (auto rules = load_tz(tz)) return TimeZone(std::move(*rules));
    // Rule strings ("CET-1CEST,M3.5.0,M10.5.0/3"), leap-second zones, names the database does not
    // spell so: the C library reads them its own way (UTC for what it cannot read either).
    tzset();
    return TimeZone(std::make_shared<const Rules>(Rules{absl::UTCTimeZone(), std::string(tz), true}));
}

std::string TimeZone::name() const {
    if (rules_ == nullptr) return "UTC";
    return rules_->name;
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
    if (!is_calendar_date(year, month, day) || !is_time_of_day(hour, minute, second)) return out;
    const absl::CivilSecond wall = civil(year, month, day, hour, minute, second);
    if (zone.rules() == nullptr) {
        out.count = LocalMoments::Count::One;
        out.first = moment_at(wall, absl::FromCivil(wall, absl::UTCTimeZone()));
        return out;
    }
    if (zone.rules()->c_library) return c_local_moments(wall);
    const absl::TimeZone::TimeInfo info = zone.rules()->zone.At(wall);
    switch (info.kind) {
        case absl::TimeZone::TimeInfo::UNIQUE:
            out.count = LocalMoments::Count::One;
            out.first = moment_at(wall, info.pre);
            break;
        case absl::TimeZone::TimeInfo::REPEATED:
            out.count = LocalMoments::Count::Two;
            out.first = moment_at(wall, info.pre);
            out.second = moment_at(wall, info.post);
            break;
        case absl::TimeZone::TimeInfo::SKIPPED:
            break;
    }
    return out;
}

std::optional<LocalMoment> earliest_moment_from(const TimeZone& zone, std::int32_t year, std::uint32_t month,
                                                std::uint32_t day, std::uint32_t hour, std::uint32_t minute,
                                                std::uint32_t second) {
    const LocalMoments found = local_moments(zone, year, month, day, hour, minute, second);
    if (found.count != LocalMoments::Count::None) return found.first;
    if (!is_calendar_date(year, month, day) || !is_time_of_day(hour, minute, second) || zone.rules() == nullptr) {
        return std::nullopt;
    }
    const absl::CivilSecond wall = civil(year, month, day, hour, minute, second);
    // The gap ends where the later offset begins; that instant may already be on a later day.
    LocalMoment end;
    if (zone.rules()->c_library) {
        const std::optional<LocalMoment> gap_end = c_gap_end(wall);
        if (!gap_end) return std::nullopt;
        end = *gap_end;
    } else {
        end = to_local(zone, from_absl(zone.rules()->zone.At(wall).trans));
    }
    const LocalDateTime fields = local_fields(end);
    if (fields.year != year || fields.month != month || fields.day != day) return std::nullopt;
    return end;
}

LocalMoment to_local(const TimeZone& zone, Instant instant) { return LocalMoment{instant, offset_at(zone, instant)}; }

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
