#pragma once

#include <string_view>

namespace tessarel {

// The maker's name as shown on the guide's foot link and as the about window's title.
inline constexpr std::string_view brand_word = "Tessarel";

// The maker's web site: the one place the address lives.
inline constexpr std::string_view maker_site_address = "https://tessarel.org";

}  // namespace tessarel
