/*
 * Checks the driver against small windows drawn by each test: finding and clicking an item by
 * label, reading text per top-level window with its children, and typing into a focused field.
 * Checks the shared font atlas too: the interface symbols in every font role, the emoji as
 * coloured glyphs of the expected height, and font sizes in whole pixels.
 */
#include "driver.h"

#include "glyph_atlas/fonts.h"

#include <gtest/gtest.h>

namespace tessarel::testing {
namespace {

TEST(Driver, ClickFindsTheItemByLabelAndReachesIt) {
    Driver driver;
    int clicks = 0;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("Probe", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::TextUnformatted("before");
        if (ImGui::Button("Press me##probe")) ++clicks;
        ImGui::TextUnformatted("after");
        ImGui::End();
    };
    // Items exist only after a frame has run, so one frame lays out the window first.
    driver.run_frame();
    ASSERT_TRUE(driver.has("Press me"));
    // One click is three frames and must count as exactly one press.
    EXPECT_TRUE(driver.click("Press me"));
    EXPECT_EQ(clicks, 1);
    // A missing label queues no input, so the count stays at one.
    EXPECT_FALSE(driver.click("Missing"));
    EXPECT_EQ(clicks, 1);
    const ItemRecord* button = driver.find("Press me");
    ASSERT_NE(button, nullptr);
    // find_at skips windows by default, so the button's centre gives back the button and not
    // "Probe".
    EXPECT_EQ(driver.find_at(button->rect.GetCenter()), button);
    EXPECT_EQ(driver.find_id(button->id), button);
    EXPECT_EQ(button->window_name, "Probe");
}

TEST(Driver, ReadsTheTextOfEveryTopLevelWindow) {
    Driver driver;
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("First");
        ImGui::TextUnformatted("alpha 🗑 ⬆");
        ImGui::End();
        ImGui::SetNextWindowPos(ImVec2(400, 10));
        ImGui::Begin("Second");
        ImGui::TextUnformatted("beta");
        ImGui::BeginChild("inner", ImVec2(100, 100));
        ImGui::TextUnformatted("gamma");
        ImGui::EndChild();
        ImGui::End();
    };
    driver.run_frame();
    // The emoji and arrow check that multi-byte text comes back unchanged.
    EXPECT_NE(driver.drawn_text("First").find("alpha 🗑 ⬆"), std::string::npos);
    EXPECT_EQ(driver.drawn_text("First").find("beta"), std::string::npos);
    const std::string second = driver.drawn_text("Second");
    EXPECT_NE(second.find("beta"), std::string::npos);
    // The child's window name begins with "Second", so its text counts toward its parent's prefix.
    EXPECT_NE(second.find("gamma"), std::string::npos);
}

TEST(Driver, TypingReachesTheFocusedField) {
    Driver driver;
    char buffer[64] = "";
    driver.draw = [&] {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("Form");
        ImGui::InputText("Name", buffer, sizeof buffer);
        ImGui::End();
    };
    driver.run_frame();
    // Clicking the field gives it focus, and type then reaches it, including two-byte and
    // four-byte characters.
    ASSERT_TRUE(driver.click("Name"));
    driver.type("Grüße 📝");
    EXPECT_STREQ(buffer, "Grüße 📝");
}

TEST(Fonts, TheAtlasHoldsTheSymbolsAndEmojiOfTheInterface) {
    Driver driver;
    // One frame so that the shared atlas and its fonts are set up.
    driver.run_frame();
    // Its emoji are drawn in the body font only.
    for (FontRole role : {FontRole::Body, FontRole::Size14, FontRole::Size16, FontRole::Heading}) {
        ImFont* f = font(role);
        ASSERT_NE(f, nullptr);
        for (ImWchar c : {U'ℹ', U'⬆', U'↺', U'☀', U'☑', U'•', U'…', U'—', U'’', U'–'})
            EXPECT_NE(f->FindGlyphNoFallback(c), nullptr) << "glyph U+" << std::hex << static_cast<unsigned>(c);
    }
    // The emoji are coloured pictures, not empty boxes.
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // The pixels of the current context's atlas, four bytes for each pixel.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    for (ImWchar c : {U'🗑', U'👁', U'📝', U'🌙'}) {
        const ImFontGlyph* g = font(FontRole::Body)->FindGlyphNoFallback(c);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->Visible);
        EXPECT_TRUE(g->Colored);
        // The emoji's height must be within one pixel of 0.92 times the 15-pixel body size.
        EXPECT_NEAR(g->Y1 - g->Y0, 15.0f * 0.92f, 1.0f);
        int coloured = 0;
        // Multiplying texture coordinates by the texture's size gives the glyph's pixel rectangle.
        const int x0 = static_cast<int>(g->U0 * width), x1 = static_cast<int>(g->U1 * width);
        const int y0 = static_cast<int>(g->V0 * height), y1 = static_cast<int>(g->V1 * height);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = pixels + 4 * (y * width + x);
                // A pixel counts when it is mostly opaque and its colour channels differ, so grey
                // and white pixels are not counted.
                if (p[3] > 128 && (p[0] != p[1] || p[1] != p[2])) ++coloured;
            }
        EXPECT_GT(coloured, 10) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    // The atlas rasterises at whole pixels.
    EXPECT_FLOAT_EQ(font(FontRole::Body)->FontSize, 15.0f);
    EXPECT_FLOAT_EQ(font(FontRole::Size14)->FontSize, 16.0f);
    EXPECT_FLOAT_EQ(font(FontRole::Size16)->FontSize, 19.0f);
    EXPECT_FLOAT_EQ(font(FontRole::Heading)->FontSize, 21.0f);
}

}  // namespace
}  // namespace tessarel::testing
