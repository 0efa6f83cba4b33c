/*
 * Turns typed text into a double by dropping leading blanks, turning each comma into a point and
 * parsing the front with std::from_chars; any text after the number is ignored.
 */
#include "ui/typed_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tessarel {

std::optional<double> typed_number(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    const char* first = number.data();
    const char* last = number.data() + number.size();
    // from_chars takes no plus sign, so one is skipped here.
    if (first != last && *first == '+') ++first;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || std::isnan(value)) return std::nullopt;
    return value + 0.0;  // -0 + 0 is +0
}

}  // namespace tessarel
