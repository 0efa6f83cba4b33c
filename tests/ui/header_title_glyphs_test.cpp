#include "sections_fixture.h"

#include "model/byte_encoding.h"
#include "model/store.h"
#include "store/open.h"
#include "store/save.h"
#include "glyph_atlas/fonts.h"

#include <imgui_internal.h>

namespace tessarel::testing {
namespace {

// Titles in scripts the start atlas lacks: polytonic Greek, Chinese, and
// Latin with emoji.
const std::vector<std::string>& other_script_titles() {
    static const std::vector<std::string> titles{"Ἡ μέθοδος τῶν ἐρευνῶν", "研究方法与数据", "Methods 🧬 and 🔭"};
    return titles;
}

class HeaderTitleGlyphsTest : public SectionsTest {
protected:
    HeaderTitleGlyphsTest() {
        without_dated_sections();
        set_level(4);
    }

    // Every code point of the title is a real glyph of the font its header
    // toggle is drawn in: the title font, as tall as the toggle.
    void expect_drawn_with_its_glyphs(const std::string& title) {
        driver.run_frames(2);
        const ItemRecord* toggle = editor_item(title);
        ASSERT_NE(toggle, nullptr) << title;
        ImFont* title_font = font(FontRole::Size16);
        // A selectable reaches half the item spacing above and below its text.
        EXPECT_FLOAT_EQ(toggle->rect.GetHeight() - ImGui::GetStyle().ItemSpacing.y, title_font->FontSize) << title;
        for (char32_t c : code_points(title)) {
            const ImFontGlyph* glyph = title_font->FindGlyphNoFallback(static_cast<ImWchar>(c));
            EXPECT_NE(glyph, nullptr) << title << ": U+" << std::hex << static_cast<unsigned>(c);
            if (glyph && c != U' ') EXPECT_TRUE(glyph->Visible) << title << ": U+" << std::hex << unsigned(c);
        }
    }
};

TEST_F(HeaderTitleGlyphsTest, RenamedTitlesInOtherScriptsHaveTheirGlyphsInTheTitleFont) {
    for (const std::string& title : other_script_titles()) {
        project().methodology.title = title;
        expect_drawn_with_its_glyphs(title);
    }
}

TEST_F(HeaderTitleGlyphsTest, TitlesInOtherScriptsShowAfterSavingAndOpening) {
    const std::vector<std::string>& titles = other_script_titles();
    Project saved = project();
    saved.idea.title = titles[0];
    saved.scope.title = titles[1];
    saved.budget.title = titles[2];
    const Bytes bytes = serialize_store(project_to_store(std::move(saved)));
    ReadResult<Store> read = read_store(ByteSpan(bytes.data(), bytes.size()));
    ASSERT_TRUE(read.ok());
    project() = project_from_store(std::move(read).value());
    without_dated_sections();
    project().resolution = 4;
    for (const std::string& title : titles) expect_drawn_with_its_glyphs(title);
}

}  // namespace
}  // namespace tessarel::testing
