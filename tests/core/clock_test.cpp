#include "model/clock.h"

#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "scoped_tz.h"

namespace tessarel {
namespace {

TimeZone zone(const char* name) {
    auto z = TimeZone::named(name);
    EXPECT_TRUE(z.has_value()) << name;
    return z.value_or(TimeZone::utc());
}

TEST(Clock, CalendarDates) {
    struct Case {
        std::int32_t y;
        std::uint32_t m, d;
        bool ok;
    };
    const Case cases[] = {
        {2024, 2, 29, true},       {2023, 2, 29, false}, {2024, 2, 30, false},
        {2000, 2, 29, true},       {1900, 2, 29, false}, {2026, 4, 31, false},
        {2026, 12, 31, true},      {2026, 0, 1, false},  {2026, 13, 1, false},
        {2026, 1, 0, false},       {2026, 1, 32, false}, {32767, 12, 31, true},
        {-32767, 1, 1, true},      {32768, 1, 1, false}, {-32768, 1, 1, false},
        {2026, 256 + 1, 1, false},  // would wrap to January in an 8-bit month
        {2026, 1, 256 + 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_calendar_date(c.y, c.m, c.d), c.ok) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(Clock, LocalMomentsOnAnOrdinaryDay) {
    const TimeZone berlin = zone("Europe/Berlin");
    const LocalMoments winter = local_moments(berlin, 2024, 1, 31, 0, 1, 1);
    ASSERT_EQ(winter.count, LocalMoments::Count::One);
    EXPECT_EQ(winter.first.offset, std::chrono::hours{1});
    EXPECT_EQ(local_fields(winter.first), (LocalDateTime{2024, 1, 31, 0, 1, 1, 0, 3600}));
    // 2024-01-30T23:01:01Z
    EXPECT_EQ(winter.first.instant.time_since_epoch(), std::chrono::seconds{1706655661});
    const LocalMoments summer = local_moments(berlin, 2024, 7, 1, 0, 1, 1);
    ASSERT_EQ(summer.count, LocalMoments::Count::One);
    EXPECT_EQ(summer.first.offset, std::chrono::hours{2});
}

TEST(Clock, MidnightClockChanges) {
    struct Case {
        const char* zone;
        std::int32_t y;
        std::uint32_t m, d;
        LocalMoments::Count count;
    };
    const Case cases[] = {
        {"Atlantic/Azores", 2021, 3, 28, LocalMoments::Count::None},  // 00:00 -> 01:00
        {"America/Havana", 2021, 3, 14, LocalMoments::Count::None},
        {"America/Santiago", 2021, 9, 5, LocalMoments::Count::None},
        {"Atlantic/Azores", 2021, 10, 31, LocalMoments::Count::Two},  // 01:00 -> 00:00
        {"America/Havana", 2021, 11, 7, LocalMoments::Count::Two},
        {"Atlantic/Azores", 2021, 3, 27, LocalMoments::Count::One},
        {"Atlantic/Azores", 2021, 3, 29, LocalMoments::Count::One},
        {"UTC", 2021, 3, 28, LocalMoments::Count::One},
    };
    for (const Case& c : cases) {
        const LocalMoments found = local_moments(zone(c.zone), c.y, c.m, c.d, 0, 1, 1);
        EXPECT_EQ(found.count, c.count) << c.zone << " " << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(Clock, RepeatedTimeGivesBothMomentsEarlierFirst) {
    const LocalMoments found = local_moments(zone("Atlantic/Azores"), 2021, 10, 31, 0, 1, 1);
    ASSERT_EQ(found.count, LocalMoments::Count::Two);
    EXPECT_LT(found.first.instant, found.second.instant);
    EXPECT_EQ(found.second.instant - found.first.instant, std::chrono::hours{1});
    LocalDateTime a = local_fields(found.first);
    LocalDateTime b = local_fields(found.second);
    EXPECT_EQ(a.offset_seconds, 0);
    EXPECT_EQ(b.offset_seconds, -3600);
    a.offset_seconds = b.offset_seconds = 0;
    EXPECT_EQ(a, b);  // the same wall time twice
    EXPECT_EQ(a, (LocalDateTime{2021, 10, 31, 0, 1, 1, 0, 0}));
}

TEST(Clock, NoCalendarDateHasNoMoment) {
    EXPECT_EQ(local_moments(TimeZone::utc(), 2024, 2, 30, 0, 1, 1).count, LocalMoments::Count::None);
    EXPECT_EQ(local_moments(TimeZone::utc(), 2024, 2, 1, 24, 0, 0).count, LocalMoments::Count::None);
}

TEST(Clock, InstantExpressedInAZoneKeepsTheInstant) {
    const Instant instant{std::chrono::seconds{1706655661}};
    const LocalMoment tokyo = to_local(zone("Asia/Tokyo"), instant);
    EXPECT_EQ(tokyo.instant, instant);
    EXPECT_EQ(local_fields(tokyo), (LocalDateTime{2024, 1, 31, 8, 1, 1, 0, 9 * 3600}));
    const LocalMoment utc = to_local(TimeZone::utc(), instant + std::chrono::microseconds{250});
    EXPECT_EQ(local_fields(utc), (LocalDateTime{2024, 1, 30, 23, 1, 1, 250, 0}));
}

TEST(Clock, LocalFieldsBeforeTheEpoch) {
    const LocalMoments found = local_moments(zone("America/New_York"), 1901, 3, 1, 0, 1, 1);
    ASSERT_EQ(found.count, LocalMoments::Count::One);
    const LocalDateTime f = local_fields(found.first);
    EXPECT_EQ(f.year, 1901);
    EXPECT_EQ(f.month, 3u);
    EXPECT_EQ(f.day, 1u);
    EXPECT_EQ(f.second, 1u);
}

TEST(Clock, NowCarriesTheZoneOffset) {
    const TimeZone kolkata = zone("Asia/Kolkata");
    const LocalMoment now = now_local(kolkata);
    EXPECT_EQ(now.offset, std::chrono::minutes{330});
}

class MachineZone : public ::testing::Test {
protected:
    ScopedTz tz_;
};

TEST_F(MachineZone, FollowsTheTzVariable) {
    struct Case {
        const char* tz;
        const char* name;
    };
    const Case cases[] = {
        {"Atlantic/Azores", "Atlantic/Azores"},
        {":America/Havana", "America/Havana"},
        {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
        {"", "UTC"},
    };
    for (const Case& c : cases) {
        tz_.set(c.tz);
        EXPECT_EQ(TimeZone::machine().name(), c.name) << c.tz;
    }
}

TEST_F(MachineZone, WithoutTzUsesTheSystemZone) {
    tz_.set(nullptr);
    // Whatever /etc/localtime says, or UTC without it; never a throw.
    const std::string system = TimeZone::machine().name();
    EXPECT_FALSE(system.empty());
    // The same file named through TZ gives the same zone.
    tz_.set(":/etc/localtime");
    EXPECT_EQ(TimeZone::machine().name(), system);
}

// A zone file outside the zone directory, such as a copied /etc/localtime, is read as the C
// library reads it, rules for later years included.
TEST_F(MachineZone, ReadsAZoneFileNamedByPath) {
    const std::string copy = ::testing::TempDir() + "clock_test_localtime";
    std::filesystem::copy_file("/usr/share/zoneinfo/Europe/Berlin", copy,
                               std::filesystem::copy_options::overwrite_existing);
    tz_.set(copy.c_str());
    const TimeZone machine = TimeZone::machine();
    std::filesystem::remove(copy);
    EXPECT_EQ(machine.name(), copy);
    const LocalMoments summer = local_moments(machine, 2045, 7, 1, 0, 1, 1);
    ASSERT_EQ(summer.count, LocalMoments::Count::One);
    EXPECT_EQ(summer.first.offset, std::chrono::hours{2});
}

// A day whose 00:01:01 is skipped starts at the end of the gap; one whose 00:01:01 occurs twice
// takes the earlier; a day skipped whole, or no calendar date, has none.
TEST(Clock, EarliestMomentOfADayAtOrAfterATime) {
    struct Case {
        const char* zone;
        std::int32_t y;
        std::uint32_t m, d;
        std::optional<LocalDateTime> expected;
    };
    const Case cases[] = {
        {"Europe/Berlin", 2024, 1, 31, LocalDateTime{2024, 1, 31, 0, 1, 1, 0, 3600}},
        {"America/Havana", 2024, 3, 10, LocalDateTime{2024, 3, 10, 1, 0, 0, 0, -4 * 3600}},
        {"America/Havana", 2024, 11, 3, LocalDateTime{2024, 11, 3, 0, 1, 1, 0, -4 * 3600}},
        {"Atlantic/Azores", 2026, 3, 29, LocalDateTime{2026, 3, 29, 1, 0, 0, 0, 0}},
        {"Atlantic/Azores", 2026, 10, 25, LocalDateTime{2026, 10, 25, 0, 1, 1, 0, 0}},
        {"America/Santiago", 2024, 9, 8, LocalDateTime{2024, 9, 8, 1, 0, 0, 0, -3 * 3600}},
        {"UTC", 2024, 3, 10, LocalDateTime{2024, 3, 10, 0, 1, 1, 0, 0}},
        {"Pacific/Apia", 2011, 12, 30, std::nullopt},  // the whole day was skipped
        {"America/Havana", 2024, 4, 31, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<LocalMoment> found = earliest_moment_from(zone(c.zone), c.y, c.m, c.d, 0, 1, 1);
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.zone << " " << c.y << "-" << c.m << "-" << c.d;
        if (found) EXPECT_EQ(local_fields(*found), *c.expected) << c.zone << " " << c.y << "-" << c.m << "-" << c.d;
    }
}

// The C library applies each zone's rule also past the last transition listed in its zone file;
// it is the reference for every day of the years the date fields offer. Its wall time counts, also
// in leap-second zones, where its time_t counts the leap seconds too: there a moment's offset is
// the wall time minus that time_t.
std::tm c_fields(std::time_t t) {
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

long c_offset(std::time_t t) {
    const std::tm f = c_fields(t);
    const std::chrono::sys_days day{std::chrono::year{f.tm_year + 1900} / (f.tm_mon + 1) / f.tm_mday};
    return static_cast<long>(day.time_since_epoch().count() * 86400 + f.tm_hour * 3600 + f.tm_min * 60 + f.tm_sec - t);
}

struct DayFacts {
    long offsets[2] = {0, 0};      // at 06:00 and 18:00 UTC
    std::vector<Instant> moments;  // of 00:01:01 local time, earliest first
};

// For the zone TZ names now.
std::vector<DayFacts> c_library_days(std::chrono::sys_days first, std::chrono::sys_days last) {
    std::vector<DayFacts> days;
    std::vector<long> offsets;  // every offset the zone takes in these years
    for (auto day = first; day <= last; day += std::chrono::days{1}) {
        const std::time_t midnight = day.time_since_epoch().count() * 86400;
        DayFacts facts;
        facts.offsets[0] = c_offset(midnight + 6 * 3600);
        facts.offsets[1] = c_offset(midnight + 18 * 3600);
        for (long offset : facts.offsets) {
            if (std::find(offsets.begin(), offsets.end(), offset) == offsets.end()) offsets.push_back(offset);
        }
        days.push_back(facts);
    }
    // A wall time's moments are the instants wall - offset at which the C library shows that wall time.
    std::sort(offsets.rbegin(), offsets.rend());  // larger offset, earlier instant
    std::size_t i = 0;
    for (auto day = first; day <= last; day += std::chrono::days{1}, ++i) {
        const std::chrono::year_month_day ymd{day};
        const std::time_t wall = day.time_since_epoch().count() * 86400 + 61;
        for (long offset : offsets) {
            const std::tm f = c_fields(wall - offset);
            if (f.tm_year + 1900 == static_cast<int>(ymd.year()) &&
                f.tm_mon + 1 == static_cast<int>(static_cast<unsigned>(ymd.month())) &&
                f.tm_mday == static_cast<int>(static_cast<unsigned>(ymd.day())) && f.tm_hour == 0 && f.tm_min == 1 &&
                f.tm_sec == 1) {
                days[i].moments.push_back(Instant{std::chrono::seconds{wall - offset}});
            }
        }
    }
    return days;
}

struct Agreement {
    int differences = 0;
    std::string examples;  // the first few differences
    int skipped = 0;       // days whose 00:01:01 the clocks skip
    int repeated = 0;      // days whose 00:01:01 occurs twice
};

// Our zone against the C library's zone for TZ as it is now, day by day: offsets, and the count,
// instants and wall time of the moments of 00:01:01.
Agreement agreement_with_c_library(const TimeZone& ours, std::chrono::sys_days first, std::chrono::sys_days last) {
    using namespace std::chrono;
    const std::vector<DayFacts> expected = c_library_days(first, last);
    Agreement out;
    std::ostringstream examples;
    std::size_t i = 0;
    for (auto day = first; day <= last; day += days{1}, ++i) {
        const year_month_day ymd{day};
        const int y = static_cast<int>(ymd.year());
        const unsigned m = static_cast<unsigned>(ymd.month());
        const unsigned d = static_cast<unsigned>(ymd.day());
        const Instant midnight{day.time_since_epoch()};
        const long offsets[2] = {static_cast<long>(to_local(ours, midnight + hours{6}).offset.count()),
                                 static_cast<long>(to_local(ours, midnight + hours{18}).offset.count())};
        const LocalMoments found = local_moments(ours, y, m, d, 0, 1, 1);
        out.skipped += found.count == LocalMoments::Count::None;
        out.repeated += found.count == LocalMoments::Count::Two;
        std::vector<Instant> moments;
        bool walls_match = true;
        for (const LocalMoment* moment : {&found.first, &found.second}) {
            if (found.count == LocalMoments::Count::None) break;
            if (moment == &found.second && found.count != LocalMoments::Count::Two) break;
            moments.push_back(moment->instant);
            LocalDateTime wall = local_fields(*moment);
            wall.offset_seconds = 0;
            walls_match &= wall == LocalDateTime{y, m, d, 0, 1, 1, 0, 0};
        }
        const DayFacts& e = expected[i];
        if (offsets[0] != e.offsets[0] || offsets[1] != e.offsets[1] || moments != e.moments || !walls_match) {
            if (++out.differences <= 3) {
                examples << "\n  " << y << "-" << m << "-" << d << ": offsets " << offsets[0] << "/" << offsets[1]
                         << " vs " << e.offsets[0] << "/" << e.offsets[1] << ", " << moments.size() << " moments vs "
                         << e.moments.size();
                for (std::size_t k = 0; k < moments.size() && k < e.moments.size(); ++k) {
                    examples << ", instant " << (moments[k] - e.moments[k]).count() << " us off";
                }
            }
        }
    }
    out.examples = examples.str();
    return out;
}

TEST(Clock, EveryDayOf2024To2050AgreesWithTheCLibrary) {
    using namespace std::chrono;
    struct Case {
        const char* zone;
        int skipped;
        int repeated;
    };
    const Case cases[] = {
        {"Europe/Berlin", 0, 0},     {"Australia/Sydney", 0, 0},  {"America/Havana", 27, 27},
        {"America/Santiago", 27, 0}, {"Atlantic/Azores", 27, 27}, {"Asia/Beirut", 27, 0},
        {"Africa/Cairo", 27, 0},     {"America/New_York", 0, 0},  {"America/Asuncion", 1, 0},
        {"Pacific/Auckland", 0, 0},  {"Asia/Tehran", 0, 0},       {"Europe/Chisinau", 0, 0},
    };
    for (const Case& c : cases) {
        const ScopedTz tz(c.zone);
        const Agreement found = agreement_with_c_library(zone(c.zone), year{2024} / January / 1, year{2050} / 12 / 31);
        EXPECT_EQ(found.differences, 0) << c.zone << found.examples;
        EXPECT_EQ(found.skipped, c.skipped) << c.zone;
        EXPECT_EQ(found.repeated, c.repeated) << c.zone;
    }
}

// A TZ that names no zone of the database is read as the C library reads it: rule strings, with
// summer time or without, leap-second zones, names spelt otherwise, and what it takes for UTC.
TEST(Clock, MachineZoneFromAnyTzAgreesWithTheCLibrary) {
    using namespace std::chrono;
    struct Case {
        const char* tz;
        int skipped;
        int repeated;
        bool at_least = false;  // the zone file lists its changes only so far, and no rule after them
    };
    const Case cases[] = {
        {"UTC+5", 0, 0},
        {"<+0530>-5:30", 0, 0},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 0, 0},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 0, 0},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 0, 0},      // half an hour of summer time, south
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", 27, 0},          // south: Sunday 00:00 -> 01:00
        {"<-01>1<+00>,M3.5.0/0,M10.5.0/1", 27, 27},          // 00:00 -> 01:00, 01:00 -> 00:00
        {"<+0330>-3:30<+0430>,J79/24,J263/24", 27, 0},       // 00:00 -> 01:00
        {"EST5EDT,M3.2.0/0:01:01,M11.1.0/1:01:01", 27, 27},  // the changes at 00:01:01 itself
        {"<+00>0<+01>,J100/0:30,J101/0:30", 0, 27},          // a summer time of one day
        {"right/Europe/Berlin", 0, 0},
        // Leap-second files list changes only while their leap-second table holds (2026 here).
        {"right/America/Havana", 2, 2, true},
        {"Europe//Berlin", 0, 0},
        {"Not/AZone", 0, 0},  // UTC to the C library
    };
    for (const Case& c : cases) {
        const ScopedTz tz(c.tz);
        const Agreement found =
            agreement_with_c_library(TimeZone::machine(), year{2024} / January / 1, year{2050} / 12 / 31);
        EXPECT_EQ(found.differences, 0) << c.tz << found.examples;
        if (c.at_least) {
            EXPECT_GE(found.skipped, c.skipped) << c.tz;
            EXPECT_GE(found.repeated, c.repeated) << c.tz;
        } else {
            EXPECT_EQ(found.skipped, c.skipped) << c.tz;
            EXPECT_EQ(found.repeated, c.repeated) << c.tz;
        }
    }
}

TEST(Clock, NowInAZoneOfTheCLibrary) {
    for (const char* tz : {"UTC+5", "<+0530>-5:30", "right/UTC"}) {
        const ScopedTz scope(tz);
        const LocalMoment now = now_local(TimeZone::machine());
        const std::time_t t = std::chrono::floor<std::chrono::seconds>(now.instant).time_since_epoch().count();
        EXPECT_EQ(now.offset.count(), c_offset(t)) << tz;
    }
}

// Where the clocks skip 00:01:01 under a rule string, the day starts at the end of the gap.
TEST_F(MachineZone, EarliestMomentOfADayUnderTheCLibrary) {
    struct Case {
        const char* tz;
        std::int32_t y;
        std::uint32_t m, d;
        std::optional<LocalDateTime> expected;
    };
    const Case cases[] = {
        {"<-01>1<+00>,M3.5.0/0,M10.5.0/1", 2026, 3, 29, LocalDateTime{2026, 3, 29, 1, 0, 0, 0, 0}},
        {"<-01>1<+00>,M3.5.0/0,M10.5.0/1", 2026, 10, 25, LocalDateTime{2026, 10, 25, 0, 1, 1, 0, 0}},
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", 2024, 9, 8, LocalDateTime{2024, 9, 8, 1, 0, 0, 0, -3 * 3600}},
        {"EST5EDT,M3.2.0/0:01:01,M11.1.0/1:01:01", 2024, 3, 10, LocalDateTime{2024, 3, 10, 1, 1, 1, 0, -4 * 3600}},
        // 27 leap seconds since 1972
        {"right/America/Havana", 2024, 3, 10, LocalDateTime{2024, 3, 10, 1, 0, 0, 0, -4 * 3600 - 27}},
        {"UTC+5", 2024, 3, 10, LocalDateTime{2024, 3, 10, 0, 1, 1, 0, -5 * 3600}},
        {"UTC+5", 2024, 4, 31, std::nullopt},
    };
    for (const Case& c : cases) {
        tz_.set(c.tz);
        const std::optional<LocalMoment> found = earliest_moment_from(TimeZone::machine(), c.y, c.m, c.d, 0, 1, 1);
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.tz << " " << c.y << "-" << c.m << "-" << c.d;
        if (found) EXPECT_EQ(local_fields(*found), *c.expected) << c.tz << " " << c.y << "-" << c.m << "-" << c.d;
    }
}

// Only names of the database count: no paths, no way out of the zone directory, no files of
// it that hold no zone, and none of the zone library's own name forms.
TEST(Clock, UnknownZoneNameIsNotFound) {
    const char* names[] = {
        "Not/AZone",
        "CET-1CEST",
        "",
        "Europe",
        "Europe/",
        "zone.tab",
        "/usr/share/zoneinfo/Europe/Berlin",
        "../zoneinfo/Europe/Berlin",
        "Europe/../Europe/Berlin",
        "file:/usr/share/zoneinfo/Europe/Berlin",
        "libc:Europe/Berlin",
        "Fixed/UTC+01:00:00",
    };
    for (const char* name : names) EXPECT_FALSE(TimeZone::named(name).has_value()) << name;
    EXPECT_EQ(TimeZone::named("Etc/GMT+5").value_or(TimeZone::utc()).name(), "Etc/GMT+5");
}

}  // namespace
}  // namespace tessarel
