#pragma once
// TZ changed for the length of a scope: what it held before comes back at the end. The C
// library is told of every change (tzset), as its localtime_r reads TZ only then.

#include <time.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tessarel {

class ScopedTz {
public:
    ScopedTz() {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    explicit ScopedTz(const char* value) : ScopedTz() { set(value); }
    ~ScopedTz() { set(saved_ ? saved_->c_str() : nullptr); }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

    // Null unsets TZ.
    void set(const char* value) const {
        if (value != nullptr) {
            setenv("TZ", value, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

}  // namespace tessarel
