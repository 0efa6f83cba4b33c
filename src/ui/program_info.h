#pragma once

// Who the program is, for the window title, the "Version" submenu and the
// about window alike.
namespace tessarel {

inline constexpr const char* program_name = "Tessarel";
inline constexpr const char* program_version = "0.8.2";

}  // namespace tessarel
