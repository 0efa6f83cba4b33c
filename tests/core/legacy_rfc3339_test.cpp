/*
 * Tests parse_rfc3339, the timestamp parser for legacy moments. Each accepted text must yield its
 * UTC instant and its offset in minutes with an empty error. Each rejected text must yield no
 * value and a non-empty error message.
 */
#include "legacy_formats/rfc3339.h"

#include <date/date.h>
#include <gtest/gtest.h>

#include <string>

namespace tessarel {
namespace {

using namespace std::chrono;

// Builds a UTC time point at microsecond precision from calendar fields with the date library.
sys_time<microseconds> utc(int y, unsigned m, unsigned d, int hh, int mm, int ss, int us = 0) {
    return date::sys_days{date::year{y} / date::month{m} / date::day{d}} + hours{hh} + minutes{mm} + seconds{ss} +
           microseconds{us};
}

struct Accepted {
    std::string text;
    sys_time<microseconds> instant;
    int offset_minutes;
};

TEST(LegacyRfc3339, AcceptsTheFormsOfTheStandard) {
    // Instants are UTC: 12:30:45 at +05:00 is 07:30:45. Digits past microseconds are truncated, so
    // .123456789 keeps 123456. Second 60 rolls into the next second, 2017-01-01 00:00:00. -00:00
    // and lower-case t and z are accepted.
    const Accepted cases[] = {
        {"2021-06-01T12:30:45+05:00", utc(2021, 6, 1, 7, 30, 45), 300},
        {"2021-06-01T12:30:45Z", utc(2021, 6, 1, 12, 30, 45), 0},
        {"2021-06-01t12:30:45z", utc(2021, 6, 1, 12, 30, 45), 0},
        {"2021-06-01T00:10:00-03:30", utc(2021, 6, 1, 3, 40, 0), -210},
        {"2021-06-01T12:30:45.5+01:00", utc(2021, 6, 1, 11, 30, 45, 500000), 60},
        {"2021-06-01T12:30:45.123456789Z", utc(2021, 6, 1, 12, 30, 45, 123456), 0},
        {"2024-02-29T23:59:59-00:00", utc(2024, 2, 29, 23, 59, 59), 0},
        {"2016-12-31T23:59:60Z", utc(2017, 1, 1, 0, 0, 0), 0},
        {"0001-01-01T00:00:00Z", utc(1, 1, 1, 0, 0, 0), 0},
        {"9999-12-31T23:59:59+23:59", utc(9999, 12, 31, 0, 0, 59), 23 * 60 + 59},
    };
    for (const auto& c : cases) {
        const Rfc3339Parse parsed = parse_rfc3339(c.text);
        ASSERT_TRUE(parsed.value.has_value()) << c.text << ": " << parsed.error;
        EXPECT_TRUE(parsed.error.empty()) << c.text;
        EXPECT_EQ(parsed.value->instant, c.instant) << c.text;
        EXPECT_EQ(parsed.value->offset.count(), c.offset_minutes) << c.text;
    }
}

TEST(LegacyRfc3339, RejectsEverythingElseWithAMessage) {
    // Dates must be valid calendar days and fields must be in range. The form is strict:
    // four-digit years, a colon in the offset, no leading sign and nothing after the offset. The
    // last case uses full-width digits.
    const char* cases[] = {
        "",
        "2021-06-01",
        "2021-06-01T12:30",
        "2021-06-01T12:30:45",         // no offset
        "2021-06-01 12:30:45Z",        // blank instead of T
        "2021-06-01T12:30:45+0500",    // offset without colon
        "2021-06-01T12:30:45+05",      // offset cut short
        "2021-06-01T12:30:45.Z",       // empty fraction
        "2021-06-01T12:30:45Z ",       // trailing blank
        "2021-06-01T12:30:45+05:00x",  // trailing text
        "21-06-01T12:30:45Z",          // short year
        "+2021-06-01T12:30:45Z",
        "2021-13-01T12:30:45Z",  // month 13
        "2021-00-01T12:30:45Z",
        "2021-02-29T12:30:45Z",  // not a leap year
        "2021-04-31T12:30:45Z",
        "2021-06-01T24:00:00Z",
        "2021-06-01T12:60:00Z",
        "2021-06-01T12:30:61Z",
        "2021-06-01T12:30:45+24:00",
        "2021-06-01T12:30:45+05:60",
        "211-10-31T02:30:0-",
        "2021-06-01T12:30:45-",
        "２０２１-06-01T12:30:45Z",
    };
    for (const char* text : cases) {
        const Rfc3339Parse parsed = parse_rfc3339(text);
        EXPECT_FALSE(parsed.value.has_value()) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

}  // namespace
}  // namespace tessarel
