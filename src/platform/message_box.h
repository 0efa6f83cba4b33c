#pragma once

#include <string_view>

namespace tessarel {

// The platform's modal error box: single OK button, no owner window. Returns when the user has
// closed it.
void show_error_message_box(std::string_view title, std::string_view text);

}  // namespace tessarel
