#include "model/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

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
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }
    std::optional<std::string> saved_;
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
        {"Not/AZone", "UTC"},
    };
    for (const Case& c : cases) {
        setenv("TZ", c.tz, 1);
        EXPECT_EQ(TimeZone::machine().name(), c.name) << c.tz;
    }
}

TEST_F(MachineZone, WithoutTzUsesTheSystemZone) {
    unsetenv("TZ");
    // Whatever /etc/localtime says, or UTC without it; never a throw.
    const std::string system = TimeZone::machine().name();
    EXPECT_FALSE(system.empty());
    // The same file named through TZ gives the same zone.
    setenv("TZ", ":/etc/localtime", 1);
    EXPECT_EQ(TimeZone::machine().name(), system);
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

TEST(Clock, UnknownZoneNameIsNotFound) {
    EXPECT_FALSE(TimeZone::named("Not/AZone").has_value());
    EXPECT_FALSE(TimeZone::named("CET-1CEST").has_value());
}

}  // namespace
}  // namespace tessarel
