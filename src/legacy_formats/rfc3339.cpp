/*
 * Parses one RFC 3339 date-time into a UTC instant in microseconds, together with the offset it
 * was written in. A small Scanner moves a position forward through the text, and each of its
 * readers returns false on a mismatch. parse_rfc3339 calls them in the order of the format, so the
 * first mismatch ends the parse. The whole syntax is checked before any field value is
 * range-checked.
 */
#include "legacy_formats/rfc3339.h"

#include <date/date.h>

#include <cstdint>

namespace tessarel {
namespace {

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool at_end() const { return pos_ == text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }

    // Reads exactly `count` decimal digits.
    bool digits(std::size_t count, int& out) {
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // On a mismatch pos_ stays after the digits already taken, and failure relies on that:
            // "2020-0" stops at the end of the text and is reported as a premature end.
            if (at_end() || !is_digit(text_[pos_])) return false;
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        out = value;
        return true;
    }

    bool literal(char expected) {
        if (at_end() || text_[pos_] != expected) return false;
        ++pos_;
        return true;
    }

    // literal consumes nothing when it fails, so b is tried at the same position.
    bool either(char a, char b) { return literal(a) || literal(b); }

    // One or more digits; keeps the first six as microseconds and drops the rest.
    bool fraction(std::int64_t& micros) {
        std::size_t read = 0;
        std::int64_t value = 0;
        while (!at_end() && is_digit(text_[pos_])) {
            if (read < 6) value = value * 10 + (text_[pos_] - '0');
            ++read;
            ++pos_;
        }
        if (read == 0) return false;
        // Short fractions are scaled up: ".5" reads 5 and becomes 500000 microseconds, while
        // ".1234567" keeps 123456.
        for (std::size_t i = read; i < 6; ++i) value *= 10;
        micros = value;
        return true;
    }

private:
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Any stop at the end of the text gives the premature-end message, whatever was expected there.
Rfc3339Parse failure(const Scanner& scan, const char* what) {
    Rfc3339Parse result;
    result.error = scan.at_end() ? "premature end of date-time text" : what;
    return result;
}

Rfc3339Parse out_of_range() {
    Rfc3339Parse result;
    result.error = "date-time text out of range";
    return result;
}

}  // namespace

Rfc3339Parse parse_rfc3339(std::string_view text) {
    Scanner scan(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const char* invalid = "invalid character in date-time text";
    if (!scan.digits(4, year) || !scan.literal('-') || !scan.digits(2, month) || !scan.literal('-') ||
        !scan.digits(2, day) || !scan.either('T', 't') || !scan.digits(2, hour) || !scan.literal(':') ||
        !scan.digits(2, minute) || !scan.literal(':') || !scan.digits(2, second)) {
        return failure(scan, invalid);
    }
    std::int64_t micros = 0;
    // A dot must be followed by at least one digit.
    if (scan.literal('.') && !scan.fraction(micros)) return failure(scan, invalid);

    int offset_minutes = 0;
    if (!scan.either('Z', 'z')) {
        int sign = 0;
        if (scan.literal('+')) {
            sign = 1;
        } else if (scan.literal('-')) {
            sign = -1;
        } else {
            return failure(scan, invalid);
        }
        int off_hour = 0, off_minute = 0;
        if (!scan.digits(2, off_hour) || !scan.literal(':') || !scan.digits(2, off_minute)) {
            return failure(scan, invalid);
        }
        // The offset range is checked before the trailing-text check, so "+24:00x" reports out of
        // range.
        if (off_hour > 23 || off_minute > 59) return out_of_range();
        offset_minutes = sign * (off_hour * 60 + off_minute);
    }
    if (!scan.at_end()) {
        Rfc3339Parse result;
        result.error = "unexpected text after date-time";
        return result;
    }

    const date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                                   date::day{static_cast<unsigned>(day)}};
    // Second 60 is accepted and adds sixty seconds, so 23:59:60 lands on 00:00:00 of the next day.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 60) return out_of_range();

    using namespace std::chrono;
    const microseconds wall =
        date::sys_days{ymd}.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second} + microseconds{micros};
    Rfc3339Parse result;
    // The offset is subtracted to reach UTC: 10:00:00+02:00 gives offset_minutes 120 and an
    // instant of 08:00:00 UTC, while -05:30 gives -330 and adds five and a half hours.
    result.value = Rfc3339Instant{sys_time<microseconds>{wall - minutes{offset_minutes}}, minutes{offset_minutes}};
    return result;
}

}  // namespace tessarel
