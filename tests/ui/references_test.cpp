#include "sections_fixture.h"

namespace tessarel::testing {
namespace {

Reference ref(const char* title) { return Reference{title, "", {}, true}; }

std::vector<std::string> titles(const std::vector<Reference>& refs) {
    std::vector<std::string> out;
    for (const Reference& r : refs) out.push_back(r.title);
    return out;
}

constexpr std::string_view link_label = "Link to reference/source:";

// The key references come first in the editor, the cited papers of the
// literature section later: reference rows are counted over both.
class ReferencesTest : public SectionsTest {
protected:
    ReferencesTest() {
        without_dated_sections();
        project().idea.key_references.references = {ref("A"), ref("B"), ref("C")};
        project().literature.references = {ref("X")};
        set_level(4);
    }

    std::vector<Reference>& keys() { return project().idea.key_references.references; }
    std::vector<Reference>& cited() { return project().literature.references; }

    // A control in the row of the k-th reference, right of its title field.
    const ItemRecord* row_control(std::string_view label, std::size_t k) const {
        const ItemRecord* title = editor_item("##title", k);
        return title ? beside(label, title->rect, true) : nullptr;
    }
    const ItemRecord* row_tick(std::size_t k) const {
        const ItemRecord* title = editor_item("##title", k);
        return title ? beside("##tick", title->rect) : nullptr;
    }
    bool click_row(std::string_view label, std::size_t k) {
        const ItemRecord* item = row_control(label, k);
        if (!item) return false;
        driver.click_at(item->rect.GetCenter());
        driver.run_frame();
        return true;
    }
};

TEST_F(ReferencesTest, RowsShowTickTitleAndButtonsAndTheFirstHasNoUpButton) {
    ASSERT_EQ(editor_items("##title").size(), 4u);
    EXPECT_EQ(row_control("⬆", 0), nullptr);
    EXPECT_NE(row_control("⬆", 1), nullptr);
    EXPECT_NE(row_control("⬆", 2), nullptr);
    EXPECT_EQ(row_control("⬆", 3), nullptr);  // the first cited paper
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NE(row_tick(k), nullptr) << k;
        EXPECT_NE(row_control("🗑", k), nullptr) << k;
    }
    EXPECT_EQ(count_of(editor_text(), link_label), 4u);
}

TEST_F(ReferencesTest, UpAndDeleteChangeOnlyTheirOwnList) {
    const std::vector<Reference> other = cited();
    ASSERT_TRUE(click_row("⬆", 2));
    EXPECT_EQ(titles(keys()), (std::vector<std::string>{"A", "C", "B"}));
    ASSERT_TRUE(click_row("🗑", 0));
    EXPECT_EQ(titles(keys()), (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(cited(), other);

    const std::vector<Reference> key_list = keys();
    ASSERT_TRUE(click_row("🗑", 2));  // "X"
    EXPECT_TRUE(cited().empty());
    EXPECT_EQ(keys(), key_list);
}

TEST_F(ReferencesTest, CitedPapersPlusAppendsAnEmptyUntickedReferenceDrawnInTheSameFrame) {
    const std::vector<Reference> key_list = keys();
    const ItemRecord* plus = editor_item("+", 1);
    ASSERT_NE(plus, nullptr);
    driver.click_at(plus->rect.GetCenter());
    // The frame of the click already draws the new entry, open.
    EXPECT_EQ(editor_items("##title").size(), 5u);
    EXPECT_EQ(count_of(editor_text(), link_label), 5u);
    ASSERT_EQ(cited().size(), 2u);
    EXPECT_EQ(cited()[1], Reference{});
    EXPECT_EQ(keys(), key_list);
    EXPECT_TRUE(in_order(editor_text(), {"Add references to the cited papers:", "{ X }", "{ Reference title }"}));
}

TEST_F(ReferencesTest, TitleAndLinkFieldsEditInPlaceAndTheLinkSpansTheWidth) {
    const ItemRecord* title = editor_item("##title", 1);
    ASSERT_NE(title, nullptr);
    driver.click_at(title->rect.GetCenter());
    driver.press_key(ImGuiKey_End);
    driver.type(" 😀");
    EXPECT_EQ(keys()[1].title, "B 😀");

    const ItemRecord* link = editor_item("##link", 1);
    ASSERT_NE(link, nullptr);
    driver.click_at(link->rect.GetCenter());
    driver.type("https://b.example");
    EXPECT_EQ(keys()[1].hyperlink, "https://b.example");

    // The link field reaches further right than the title field's row.
    link = editor_item("##link", 1);
    const ItemRecord* bin = row_control("🗑", 1);
    ASSERT_NE(bin, nullptr);
    EXPECT_GT(link->rect.Max.x, bin->rect.Max.x);
}

TEST_F(ReferencesTest, OpenStateGoesByPositionAndEachListKeepsItsOwn) {
    // Close the second key reference.
    ASSERT_TRUE(click_arrow_before(row_tick(1)));
    EXPECT_EQ(count_of(editor_text(), link_label), 3u);
    EXPECT_EQ(editor_items("##link").size(), 3u);

    // The cited paper at the same position is another entry, and open.
    cited().push_back(ref("Y"));
    driver.run_frames(2);
    EXPECT_EQ(count_of(editor_text(), link_label), 4u);  // A, C, X, Y
    EXPECT_TRUE(in_order(editor_text(), {"Add references to the cited papers:", "{ Y }", link_label}));

    // Deleting the first key reference moves "B" to the first, open position,
    // and "C" into the closed second one.
    ASSERT_TRUE(click_row("🗑", 0));
    driver.run_frame();
    EXPECT_EQ(titles(keys()), (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(in_order(editor_text(), {"{ B }", link_label, "{ C }", "Add references to the cited papers:"}));
    EXPECT_FALSE(in_order(editor_text(), {"{ C }", link_label, "Add references to the cited papers:"}));

    // A reference added later at the closed position is drawn closed.
    keys().pop_back();
    driver.run_frames(2);
    ASSERT_TRUE(click_editor("+", 0));
    EXPECT_EQ(keys().size(), 2u);
    EXPECT_FALSE(in_order(editor_text(), {"{ Reference title }", link_label, "Add references to the cited papers:"}));
}

TEST_F(ReferencesTest, TickOfAReferenceDecidesItsPreview) {
    project().idea.visible = project().idea.key_references.visible = true;
    keys() = {Reference{"Shown", "", {}, false}};
    show_preview();
    EXPECT_EQ(preview_text().find("Shown"), std::string::npos);
    driver.click_at(row_tick(0)->rect.GetCenter());
    EXPECT_TRUE(keys()[0].visible);
    driver.run_frames(2);
    EXPECT_TRUE(in_order(preview_text(), {"Idea\n", "Key References\n", "Shown\n"}));
}

}  // namespace
}  // namespace tessarel::testing
