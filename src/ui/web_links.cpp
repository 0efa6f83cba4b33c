#include "ui/web_links.h"

#include <algorithm>

namespace tessarel {

bool is_web_address(std::string_view url) {
    auto starts = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            // Only the url's letters are lowered, because the prefixes are written in lower case.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Control characters have no place in an address and could confuse the
    // program that receives it.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Letters, digits, dots and hyphens, with a dot, and no empty label.
bool is_host_name(std::string_view host) {
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.find("..") != std::string_view::npos)
        return false;
    const bool allowed = std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
    return allowed && host.find('.') != std::string_view::npos;
}

}  // namespace

std::optional<std::string> link_target(std::string_view url) {
    while (!url.empty() && is_blank(url.front())) url.remove_prefix(1);
    while (!url.empty() && is_blank(url.back())) url.remove_suffix(1);
    if (is_web_address(url)) return std::string(url);
    // For "a.b/c" the host part is "a.b"; with no slash, find gives npos and substr takes the
    // whole text.
    if (!is_host_name(url.substr(0, url.find('/')))) return std::nullopt;
    std::string address = "https://" + std::string(url);
    if (!is_web_address(address)) return std::nullopt;
    return address;
}

}  // namespace tessarel
