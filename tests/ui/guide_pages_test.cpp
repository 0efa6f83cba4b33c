/*
 * Checks the static content of the guide pages: each page's title, the exact sequence of its block
 * kinds, how each block's text begins, and some punctuation and quoting rules. page_cases builds a
 * table of expected pages, which the first test walks against guide_page_title and
 * guide_page_blocks. The other tests reach blocks by position, so they rely on the block order and
 * counts the first test fixes.
 */
#include "guide/guide_app.h"
#include "guide/pages.h"

#include <gtest/gtest.h>

#include <string>

namespace tessarel {
namespace {

using K = GuideBlockKind;

// One expected page. Each block pairs a kind with a prefix its text must start with; the rest of
// the text is left free.
struct PageCase {
    GuidePage page;
    std::string heading;
    std::vector<std::pair<K, std::string>> blocks;  // kind and exact opening
};

// Built anew and returned by value on each call. A short opening such as "To save" matches any
// block whose text starts with those characters.
std::vector<PageCase> page_cases() {
    return {
        {GuidePage::About,
         "About Quillary",
         {{K::Paragraph, "Preparing a research project often involves"},
          {K::Paragraph, "When you've completed this Quillary,"}}},
        {GuidePage::Introduction,
         "Introduction",
         {{K::Paragraph, "To succeed in a funding competition,"},
          {K::Paragraph, "Creating an effective, well-balanced team"},
          {K::Paragraph, "This Quillary is designed to make"},
          {K::BulletRow, "outline the funding"},
          {K::BulletRow, "refine and clarify"},
          {K::BulletRowWrapped, "find the best way"},
          {K::BulletRowWrapped, "prepare key sections"},
          {K::Paragraph, "With these tools,"}}},
        {GuidePage::Structure,
         "Structure",
         {{K::Paragraph, "While project writers may be familiar with starting from a blank sheet,"},
          {K::Paragraph, "We suggest starting with the Quillary\u2019s simplest view,"},
          {K::Paragraph, "This gradual approach"}}},
        {GuidePage::HowToEdit,
         "How to Edit",
         {{K::Paragraph, "On the editing panel,"},
          {K::Paragraph, "Don\u2019t worry if your first notes"},
          {K::Paragraph, "When starting a new project,"},
          {K::Paragraph, "As you develop your project,"},
          {K::Paragraph, "This structured approach"}}},
        {GuidePage::HowToSave,
         "How to Save",
         {{K::Paragraph, "To keep a quick backup"},
          {K::Paragraph, "To save"},
          {K::BulletRowWrapped, "'Menu: File \u2013 Make a snapshot':"},
          {K::BulletRowWrapped, "'Menu: File \u2013 Save':"},
          {K::Paragraph, "By saving"}}},
        {GuidePage::Help, "Help", {{K::Paragraph, "In addition to this guide,"}}},
    };
}

TEST(GuidePages, EachPageHasItsHeadingBlockKindsAndOpenings) {
    for (const PageCase& c : page_cases()) {
        EXPECT_EQ(guide_page_title(c.page), c.heading);
        const auto blocks = guide_page_blocks(c.page);
        // ASSERT ends the whole test at the first page whose block count differs, so the index
        // loop below never reads past either list.
        ASSERT_EQ(blocks.size(), c.blocks.size()) << c.heading;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i].kind, c.blocks[i].first) << c.heading << " block " << i;
            EXPECT_TRUE(blocks[i].text.starts_with(c.blocks[i].second)) << c.heading << " block " << i;
            // A block's text holds no line break: lines and rows come from the block list, not
            // from the text.
            EXPECT_EQ(blocks[i].text.find('\n'), std::string_view::npos);
        }
    }
}

// Uses the positions fixed above. In the Introduction, block 2 is the paragraph that introduces
// the list, and blocks 3 to 6 are the four bullet rows, punctuated "a, b, c, and d." as one
// sentence.
TEST(GuidePages, ListsAreIntroducedByColonsAndItemsPunctuatedAsOneSentence) {
    const auto intro = guide_page_blocks(GuidePage::Introduction);
    EXPECT_TRUE(intro[2].text.ends_with(":"));
    EXPECT_TRUE(intro[3].text.ends_with(","));
    EXPECT_TRUE(intro[4].text.ends_with(","));
    EXPECT_TRUE(intro[5].text.ends_with(", and"));
    EXPECT_TRUE(intro[6].text.ends_with("."));
    // On the save page, the second paragraph introduces the two wrapped bullet rows.
    EXPECT_TRUE(guide_page_blocks(GuidePage::HowToSave)[1].text.ends_with(":"));
}

TEST(GuidePages, QuotedInterfaceNamesAppearVerbatim) {
    // Searches anywhere in one block's text, by page and zero-based block index. The index is not
    // bounds-checked, so it must stay within the counts the first test fixes.
    const auto has = [](GuidePage page, std::size_t block, std::string_view phrase) {
        return guide_page_blocks(page)[block].text.find(phrase) != std::string_view::npos;
    };
    EXPECT_TRUE(has(GuidePage::Structure, 1, "Project Title, Idea, Funding, and Timeline"));
    EXPECT_TRUE(has(GuidePage::Structure, 1, "Use the 'Details' control in the top right"));
    EXPECT_TRUE(has(GuidePage::Structure, 1, "'Preview'"));
    EXPECT_TRUE(has(GuidePage::HowToEdit, 3, "'snapshots'"));
    EXPECT_TRUE(has(GuidePage::HowToEdit, 3, "'How to Save Your Project'"));
    EXPECT_TRUE(has(GuidePage::HowToSave, 3, "'.q' extension"));
    EXPECT_TRUE(has(GuidePage::Help, 0, "\u2139"));
}

TEST(GuidePages, InterfaceNamesAreQuotedWithTheAsciiApostropheOnly) {
    // Covers every page by casting each index below guide_page_count to GuidePage, so the enum's
    // values must run from zero without gaps for every page to be checked.
    for (int i = 0; i < guide_page_count; ++i)
        for (const GuideBlock& block : guide_page_blocks(static_cast<GuidePage>(i)))
            EXPECT_EQ(block.text.find('"'), std::string_view::npos) << block.text;
}

}  // namespace
}  // namespace tessarel
