/*
 * Tests the two link checks. is_web_address accepts only http and https addresses in either case,
 * with something after the scheme, no control characters and no leading blank. link_target trims
 * surrounding blanks and keeps such addresses. It turns a bare host name that has a dot into an
 * https address and refuses everything else.
 */
#include "ui/web_links.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tessarel::testing {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    // An address that ends at the scheme is refused, and so is a leading blank; trimming is left
    // to link_target.
    const Case cases[] = {
        {"https://tessarel.org", true},
        {"http://example.com/call?id=3", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"--help", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/\nsecond line", false},
        {" https://example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_web_address(c.url), c.opened) << c.url;
}

TEST(LinkTarget, WebAddressesAndHostNamesOpenAsHttpsAnythingElseIsNoLink) {
    struct Case {
        const char* url;
        const char* target;  // null: no link
    };
    // A bare host needs a dot before any slash, no colon and no at sign, and no leading or doubled
    // dot; blanks inside the path are kept.
    const Case cases[] = {
        {"https://example.org/call", "https://example.org/call"},
        {"HTTP://EXAMPLE.COM", "HTTP://EXAMPLE.COM"},
        {" https://example.org/call ", "https://example.org/call"},
        {"\thttps://example.org\t", "https://example.org"},
        {"www.example.org", "https://www.example.org"},
        {"example.org/call", "https://example.org/call"},
        {"doi.org/10.1000/182", "https://doi.org/10.1000/182"},
        {"  my-lab.example-university.eu/a b  ", "https://my-lab.example-university.eu/a b"},
        {"example", nullptr},                // no dot
        {"localhost/call", nullptr},         // no dot before the "/"
        {"example.org:8080/call", nullptr},  // a colon in the first part
        {"user@example.org", nullptr},
        {"/etc/passwd", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:someone@example.org", nullptr},
        {"--help", nullptr},
        {".example.org", nullptr},
        {"example..org", nullptr},
        {"example.org/\nsecond line", nullptr},  // control characters are never opened
        {"https://example.org/\x7f", nullptr},
        {"https://", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"A call text, no address.", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> target = link_target(c.url);
        if (c.target) {
            ASSERT_TRUE(target.has_value()) << c.url;
            EXPECT_EQ(*target, c.target) << c.url;
            // Every target returned must itself pass is_web_address, so each link that is drawn
            // can be opened.
            EXPECT_TRUE(is_web_address(*target)) << c.url;
        } else {
            EXPECT_FALSE(target.has_value()) << c.url << " -> " << target.value_or("");
        }
    }
}

}  // namespace
}  // namespace tessarel::testing
