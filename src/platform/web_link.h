#pragma once

#include <string_view>

namespace tessarel {

// Opens an http or https address in the default web browser; anything else is ignored, so that a
// text read from a file can never start another program or open a local file.
void open_in_browser(std::string_view url);

}  // namespace tessarel
