#pragma once

#include <optional>
#include <string>
#include <string_view>

// Which texts the program opens as web addresses.
namespace tessarel {

// Whether an address may be handed to the browser: http:// or https:// only,
// so a text from a file cannot start another program.
bool is_web_address(std::string_view url);

// The address a link opens: the text without blanks around it when it is a
// web address, or "https://" before it when it starts with a host name
// (letters, digits, dots and hyphens, with a dot, up to the first "/").
// Empty for anything else, which is no link.
std::optional<std::string> link_target(std::string_view url);

}  // namespace tessarel
