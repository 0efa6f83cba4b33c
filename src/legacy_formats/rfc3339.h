#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tessarel {

// An instant written as an RFC 3339 date and time, with the offset from UTC it was written in.
struct Rfc3339Instant {
    std::chrono::sys_time<std::chrono::microseconds> instant;
    std::chrono::minutes offset{0};
};

struct Rfc3339Parse {
    std::optional<Rfc3339Instant> value;
    std::string error;  // why the text was rejected; empty on success
};

// Accepts "YYYY-MM-DDTHH:MM:SS[.fraction](Z|+HH:MM|-HH:MM)" and nothing after it; digits of the
// fraction beyond microseconds are dropped. "T" and "Z" may
// be lower case. A leap second (:60) is taken as the first second of the next minute.
Rfc3339Parse parse_rfc3339(std::string_view text);

}  // namespace tessarel
