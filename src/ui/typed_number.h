#pragma once

#include <optional>
#include <string_view>

namespace tessarel {

// A number as a person types it: blanks around it, a decimal comma or point,
// minus zero read as zero. Empty when the text starts with no number.
std::optional<double> typed_number(std::string_view text);

}  // namespace tessarel
