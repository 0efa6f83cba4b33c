#include "driver.h"

#include "ui/widgets.h"
#include "ui/zoom.h"

#include <gtest/gtest.h>

namespace tessarel::testing {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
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

TEST(Hyperlink, AClickOpensWebAddressesOnlyAndHoverShowsTheAddress) {
    Driver driver;
    std::vector<std::string> opened;
    PlatformServices services;
    services.open_url = [&](std::string_view url) { opened.emplace_back(url); };
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("Links", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        hyperlink("Call documents", "https://example.com/call", services);
        hyperlink("Local file", "file:///etc/passwd", services);
        ImGui::End();
    };
    driver.run_frame();
    ASSERT_TRUE(driver.click("Call documents"));
    ASSERT_TRUE(driver.click("Local file"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/call"});
    driver.hover(driver.find("Call documents")->rect.GetCenter(), 1.0f);
    const std::string text = driver.drawn_text();
    EXPECT_NE(text.find("Call documents"), std::string::npos);
    EXPECT_NE(text.find("https://example.com/call"), std::string::npos);
}

TEST(Space, PutsTheGivenPointsBetweenTwoWidgets) {
    Driver driver;
    float first_bottom = 0.0f;
    float second_top = 0.0f;
    driver.draw = [&] {
        ImGui::Begin("Spaced");
        ImGui::Button("one");
        first_bottom = ImGui::GetItemRectMax().y;
        space(14.0f);
        ImGui::Button("two");
        second_top = ImGui::GetItemRectMin().y;
        ImGui::End();
    };
    driver.run_frame();
    EXPECT_NEAR(second_top - first_bottom, pt(14.0f) + ImGui::GetStyle().ItemSpacing.y, 1.0f);  // whole pixels
}

TEST(TickRow, BoxAndTitleShowAndFlipTheSameFlag) {
    Driver driver;
    bool visible = false;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("Row", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        tick_row(visible, "Funding Options");
        ImGui::End();
    };
    driver.run_frame();
    ASSERT_TRUE(driver.click("Funding Options"));
    EXPECT_TRUE(visible);
    ASSERT_TRUE(driver.click("##tick"));
    EXPECT_FALSE(visible);
}

}  // namespace
}  // namespace tessarel::testing
