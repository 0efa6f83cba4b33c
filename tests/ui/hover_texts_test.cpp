/*
 * Checks, byte for byte, the hover text of the editor's info buttons, header tick boxes, "+"
 * buttons, note and reference row controls and "Add a note" buttons. The fixture fills the idea
 * and literature sections so that note and reference rows exist. Each HoverCase carries a locator
 * that finds its control on the drawn frame, the exact expected text and that text's byte length.
 * The single test first fixes how many of each repeated control are drawn, because the locators
 * pick controls by their position in drawing order.
 */
#include "sections_fixture.h"

#include <algorithm>
#include <functional>

namespace tessarel::testing {
namespace {

class HoverTextsTest : public SectionsTest {
protected:
    // Sets up two introduction notes, a key reference with two detail notes, a second key
    // reference without details, and one cited reference. Every row kind whose "move up" button is
    // tested thus has a second row, and the note fields number four: two introduction notes, then
    // two details.
    HoverTextsTest() {
        without_dated_sections();
        Project& p = project();
        p.idea.introduction = {Note{"first", "", true}, Note{"second", "", true}};
        p.idea.key_references.references = {
            Reference{"Key A", "", {Note{"detail 1", "", true}, Note{"detail 2", "", true}}, true},
            Reference{"Key B", "", {}, true}};
        p.literature.references = {Reference{"Cited", "", {}, true}};
        set_level(4);
    }

public:
    // Finds the k-th item labelled field, then the control labelled label beside that field's
    // rectangle, on the side chosen by right. Yields null when the field is not drawn.
    const ItemRecord* field_control(std::string_view field, std::size_t k, std::string_view label, bool right) {
        const ItemRecord* f = editor_item(field, k);
        return f ? beside(label, f->rect, right) : nullptr;
    }
};

using Locate = std::function<const ItemRecord*(HoverTextsTest&)>;

// Counts from zero over the editor items bearing that label, in drawing order.
Locate nth(std::string_view label, std::size_t k) {
    return [=](HoverTextsTest& t) { return t.editor_item(label, k); };
}
// A control in the row of the k-th note field (0, 1: introduction; 2, 3: details).
Locate note_control(std::string_view label, std::size_t k) {
    // Note-row controls are always looked for on the left of the note field.
    return [=](HoverTextsTest& t) { return t.field_control("##note", k, label, false); };
}
// A control in the row of the k-th reference (0, 1: key references; 2: cited).
Locate reference_control(std::string_view label, std::size_t k, bool right) {
    // References are located by their title field. The cases pass right as false for the tick and
    // true for the delete and move-up buttons.
    return [=](HoverTextsTest& t) { return t.field_control("##title", k, label, right); };
}

// One expected tooltip. what labels failures. An empty text with a nonzero byte count marks the
// only text checked by its structure rather than in full.
struct HoverCase {
    const char* what;
    Locate locate;
    std::string_view text;  // exact
    // Length in bytes, not characters: a multi-byte character such as the em dash in the main idea
    // text counts as several.
    std::size_t bytes;
};

constexpr std::string_view note_tick =
    "Any note can be optionally shown/hidden in the document by adding/removing a tick mark in this field";
constexpr std::string_view detail_tick =
    "Any details can be optionally shown/hidden in the document by adding/removing a tick mark in this field";
// The delete texts keep a space before the line break, and their byte counts include it.
constexpr std::string_view note_delete = "Click to delete this note entirely. \nALERT: You cannot undo this action!";
constexpr std::string_view detail_delete =
    "Click to delete this piece of information entirely. \nALERT: You cannot undo this action!";
constexpr std::string_view move_up = "Move up in the list";
// First paragraph of the idea header's text, the one case whose full text is not listed.
constexpr std::string_view idea_first = "The purpose of this section is to present your idea of the project.";

// Built once, on first use, and kept. Within each group the cases follow drawing order, and the
// "Add a note" cases reuse shared texts from the texts namespace.
const std::vector<HoverCase>& cases() {
    using namespace texts;
    static const std::vector<HoverCase> all{
        // Info buttons, in drawing order.
        {"working name header", nth("ℹ", 0),
         "Give this project a descriptive working name.\nYou may change the project title later.\n\nAt this stage, "
         "the focus is on clarity, not on crafting the perfect title. Once the project is more developed, you can "
         "come back and choose a name that sounds compelling and really captures your vision.",
         289},
        {"idea header", nth("ℹ", 1), {}, 568},
        {"main idea label", nth("ℹ", 2),
         "Briefly describe your vision of the project in clear and natural form.\n\nKeep it simple and "
         "straightforward—this is your chance to convey what you're excited about!",
         165},
        {"key references header", nth("ℹ", 3),
         "The purpose of this section is to suggest a short list of\nkey sources supporting your application.", 98},
        {"key references label", nth("ℹ", 4),
         "Offer 2-3 key references.\n\nAdd sources by clicking on the '+' ('Add a reference') button in the section "
         "header.",
         111},
        {"source details label", nth("ℹ", 5), "Provide details for the reference to this source", 48},
        {"scope header", nth("ℹ", 6),
         "Draft supposed project stages or work plan, e.g. task list, mention existing and required equipment, "
         "facilities, software, etc.",
         127},
        {"scripting header", nth("ℹ", 7),
         "The purpose of this section is to give your partners a clue\nwho will write the Project Proposal for the "
         "application.",
         116},
        {"preliminary results header", nth("ℹ", 8),
         "The purpose of this section is to present preliminary results\nwhich make you believe in the success of "
         "this project.",
         116},
        {"preliminary results label", nth("ℹ", 9),
         "Describe preliminary results, e.g. published/unpublished works, unpublished finished/unfinished works, "
         "preliminary calculations and estimations, etc.",
         149},
        {"budget header", nth("ℹ", 10), "Describe budget estimates, for each partner team and for the whole project",
         74},
        // Header tick boxes have none.
        {"idea header tick", [](HoverTextsTest& t) { return t.header_tick("Idea"); }, "", 0},
        {"methodology header tick", [](HoverTextsTest& t) { return t.header_tick("Research Methodology"); }, "", 0},
        // "+" buttons.
        {"key references +", nth("+", 0), "Add a reference", 15},
        {"cited papers +", nth("+", 1), "Add a reference", 15},
        // Note rows and source-detail rows.
        {"note tick", note_control("##tick", 0), note_tick, 100},
        {"note delete", note_control("🗑", 0), note_delete, 72},
        {"note up", note_control("⬆", 1), move_up, 19},
        {"detail tick", note_control("##tick", 2), detail_tick, 103},
        {"detail delete", note_control("🗑", 2), detail_delete, 88},
        {"detail up", note_control("⬆", 3), move_up, 19},
        // Reference rows.
        {"reference tick", reference_control("##tick", 0, false),
         "Check to show the reference to this source.\nUncheck to hide it in the document.", 79},
        {"reference delete", reference_control("🗑", 0, true),
         "Click to delete this reference entirely. \nALERT: You cannot undo this action!", 77},
        {"reference up", reference_control("⬆", 1, true), move_up, 19},
        {"cited reference delete", reference_control("🗑", 2, true),
         "Click to delete this reference entirely. \nALERT: You cannot undo this action!", 77},
        // "Add a note", in drawing order.
        {"alternative titles", nth("Add a note", 0), add_note_d, 243},
        {"introduction", nth("Add a note", 1), add_note_c, 241},
        {"main idea", nth("Add a note", 2), add_note_a, 85},
        {"abstract", nth("Add a note", 3), add_note_a, 85},
        {"short description", nth("Add a note", 4), add_note_a, 85},
        {"key reference A details", nth("Add a note", 5), add_note_e, 92},
        {"key reference B details", nth("Add a note", 6), add_note_e, 92},
        {"partner tasks", nth("Add a note", 7), add_note_a, 85},
        {"objectives", nth("Add a note", 8), add_note_a, 85},
        {"activities", nth("Add a note", 9), add_note_a, 85},
        {"work plan", nth("Add a note", 10), add_note_a, 85},
        {"tasks", nth("Add a note", 11), add_note_a, 85},
        {"scripting", nth("Add a note", 12), add_note_b, 87},
        {"preliminary results", nth("Add a note", 13), add_note_a, 85},
        {"methodology", nth("Add a note", 14), add_note_b, 87},
        {"results", nth("Add a note", 15), add_note_a, 85},
        {"impact", nth("Add a note", 16), add_note_a, 85},
        {"dissemination", nth("Add a note", 17), add_note_a, 85},
        {"literature", nth("Add a note", 18), add_note_a, 85},
        {"cited paper details", nth("Add a note", 19), add_note_e, 92},
        {"existing resources", nth("Add a note", 20), add_note_b, 87},
        {"additional resources", nth("Add a note", 21), add_note_b, 87},
        {"personnel", nth("Add a note", 22), add_note_b, 87},
        {"facilities", nth("Add a note", 23), add_note_b, 87},
        {"materials", nth("Add a note", 24), add_note_b, 87},
        {"workshops", nth("Add a note", 25), add_note_b, 87},
        {"overheads", nth("Add a note", 26), add_note_b, 87},
        {"miscellaneous", nth("Add a note", 27), add_note_b, 87},
    };
    return all;
}

// std::count returns a signed count; the cast lets it compare with the unsigned expectations.
std::size_t count_char(std::string_view text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

TEST_F(HoverTextsTest, EveryControlShowsItsTextByteForByte) {
    // These counts are fixed first because the cases pick controls by index. An extra or missing
    // control would shift every later case onto the wrong control.
    ASSERT_EQ(editor_items("ℹ").size(), 11u);
    ASSERT_EQ(editor_items("Add a note").size(), 28u);
    ASSERT_EQ(editor_items("+").size(), 2u);
    for (const HoverCase& c : cases()) {
        SCOPED_TRACE(c.what);
        const ItemRecord* item = c.locate(*this);
        ASSERT_NE(item, nullptr);
        const std::string shown = tooltip_of(item);
        // The length is compared first, so a difference in a character that is hard to see, such
        // as a trailing space, still shows up as a byte count.
        EXPECT_EQ(shown.size(), c.bytes);
        // Cases with a listed text, and the header ticks whose empty text and zero bytes mean no
        // tooltip at all, are compared whole. Only the idea header (empty text, 568 bytes) goes on
        // to the structural checks below.
        if (!c.text.empty() || c.bytes == 0) {
            EXPECT_EQ(c.text.size(), c.bytes);  // the expected text as the byte count has it
            EXPECT_EQ(shown, c.text);
            continue;
        }
        // The idea's text: its first paragraph as given, then three more, one
        // empty line between each.
        EXPECT_EQ(shown.substr(0, idea_first.size() + 2), std::string(idea_first) + "\n\n");
        // Six breaks in all, forming three doubled pairs, so the four paragraphs contain no single
        // line break of their own.
        EXPECT_EQ(count_char(shown, '\n'), 6u);
        EXPECT_EQ(count_of(shown, "\n\n"), 3u);
        // The last blank line opens the fourth paragraph, which must begin with "Tip:".
        const std::size_t fourth = shown.rfind("\n\n");
        EXPECT_EQ(shown.substr(fourth + 2, 4), "Tip:");
        // These phrases must occur in this order across the whole text.
        EXPECT_TRUE(in_order(shown, {"figures", "'Add a note'", "☑ (checkbox)", "Tip:", "🗑 (trash)"}));
    }
}

}  // namespace
}  // namespace tessarel::testing
