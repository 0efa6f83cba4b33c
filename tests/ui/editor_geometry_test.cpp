#include "sections_fixture.h"

#include "sections/idea.h"
#include "sections/section_ui.h"
#include "glyph_atlas/fonts.h"
#include "glyph_atlas/glyph_coverage.h"
#include "text/text_units.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tessarel::testing {
namespace {

// The editor column measured from the items it submits and the vertices it
// draws, with one item of every list so that every kind of entry shows.
class EditorGeometryTest : public SectionsTest {
protected:
    EditorGeometryTest() {
        Project& p = project();
        p.idea.key_references.references.push_back(Reference{"Key", "", {}, true});
        p.literature.references.push_back(Reference{"Cited", "", {}, true});
        p.funding.programmes.push_back(Programme{});
        Participant m;
        m.index_list = default_participant_index_list();
        p.team.participants.push_back(m);
        p.team.participants.push_back(m);  // the second has the up button
        p.methodology.notes = {Note{"one", "", true}, Note{"two", "", true}};
        editor().edit_section_titles = true;
        set_level(4);
    }

    static ImGuiWindow* window_of(const ItemRecord& item) { return ImGui::FindWindowByID(item.window_id); }

    float spacing() const { return driver.context()->Style.ItemSpacing.y; }

    // The items of the editor column in drawing order (not the column itself).
    std::vector<const ItemRecord*> column_items() const {
        std::vector<const ItemRecord*> all;
        for (const ItemRecord& item : driver.items())
            if (item.window_name.find("##editor_column") != std::string::npos && item.label != item.window_name)
                all.push_back(&item);
        return all;
    }

    struct Arrow {
        const ItemRecord* arrow;
        const ItemRecord* tick;
        const ItemRecord* after_tick;  // the title toggle of a block, the name field of an entry
        float above;                   // the lowest bottom of everything drawn before it
        std::size_t at;                // position among the column's items
    };

    // Every expand arrow: an openable item followed by its row's tick box.
    std::vector<Arrow> arrows() const {
        const auto all = column_items();
        std::vector<Arrow> found;
        float lowest = -1.0f;
        for (std::size_t i = 0; i + 2 < all.size(); ++i) {
            if ((all[i]->flags & ImGuiItemStatusFlags_Openable) && visible_label(all[i + 1]->label) == "" &&
                all[i + 1]->label == "##tick")
                found.push_back({all[i], all[i + 1], all[i + 2], lowest, i});
            lowest = std::max(lowest, all[i]->rect.Max.y);
        }
        return found;
    }

    static bool is_entry(const Arrow& a) { return a.after_tick->label == "##name" || a.after_tick->label == "##title"; }

    // The first item after position at with that label.
    const ItemRecord* next(std::size_t at, std::string_view label) const {
        const auto all = column_items();
        for (std::size_t i = at; i < all.size(); ++i)
            if (all[i]->label == label) return all[i];
        return nullptr;
    }

    // Vertices of a colour inside a rectangle of an item's window.
    int vertices(const ItemRecord& item, ImU32 colour, const ImRect& in) const {
        const ImGuiWindow* w = window_of(item);
        if (!w) return -1;
        int n = 0;
        for (const ImDrawVert& v : w->DrawList->VtxBuffer)
            if (v.col == colour && in.Contains(v.pos)) ++n;
        return n;
    }
};

TEST_F(EditorGeometryTest, SpacesIndentsFontsAndGlyphButtons) {
    const std::vector<Arrow> all = arrows();
    std::size_t blocks = 0, entries = 0;
    for (const Arrow& a : all) (is_entry(a) ? entries : blocks) += 1;
    ASSERT_EQ(blocks, 14u);  // every block of the fresh project, key references included
    ASSERT_EQ(entries, 5u);  // a programme, two participants, a key reference, a cited paper
    const ImGuiStyle& style = driver.context()->Style;
    const float title_size = font(FontRole::Size16)->FontSize;
    ASSERT_NE(title_size, font(FontRole::Body)->FontSize);

    for (std::size_t k = 0; k < all.size(); ++k) {
        const Arrow& a = all[k];
        SCOPED_TRACE(std::string(is_entry(a) ? "entry " : "block ") + visible_label(a.after_tick->label).data());
        // The row's first control right after the arrow, the next after the normal spacing.
        EXPECT_NEAR(a.tick->rect.Min.x, a.arrow->rect.Max.x, 0.5f);
        // (A selectable's rectangle reaches half the spacing to its left.)
        const float padded = is_entry(a) ? 0.0f : IM_TRUNC(style.ItemSpacing.x * 0.5f);
        EXPECT_NEAR(a.after_tick->rect.Min.x + padded - a.tick->rect.Max.x, style.ItemSpacing.x, 0.5f);
        if (is_entry(a)) {
            // 10 points on top of the item spacing before every entry.
            EXPECT_NEAR(a.arrow->rect.Min.y - a.above, spacing() + pt(10.0f), 1.0f);
            continue;
        }
        // The title toggle in the 16-point font (its rectangle is padded by the spacing).
        EXPECT_NEAR(a.after_tick->rect.GetHeight() - spacing(), title_size, 1.0f);
        if (k == 0) {
            // The working name at the very top, without a space.
            const ImGuiWindow* column = window_of(*a.arrow);
            ASSERT_NE(column, nullptr);
            EXPECT_NEAR(a.arrow->rect.Min.y, column->DC.CursorStartPos.y, 0.5f);
            const ItemRecord* field = next(a.at, "##working_name");
            ASSERT_NE(field, nullptr);
            EXPECT_NEAR(field->rect.Min.x - a.arrow->rect.Min.x, style.IndentSpacing, 0.5f);
            continue;
        }
        EXPECT_NEAR(a.arrow->rect.Min.y - a.above, spacing() + pt(14.0f), 1.0f);
        // The open body indented by the toolkit's indent: its rename row at the left.
        const ItemRecord* rename = next(a.at, "##rename");
        ASSERT_NE(rename, nullptr);
        EXPECT_NEAR(rename->rect.Min.x - a.arrow->rect.Min.x, style.IndentSpacing, 0.5f);
    }
}

TEST_F(EditorGeometryTest, ScriptingQuestionAfter10Points) {
    const ItemRecord* title = editor_item("Who Will Write The Project Proposal");
    const ItemRecord* rename = nullptr;
    const ItemRecord* radio = editor_item("I can write the Project Proposal myself");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(radio, nullptr);
    for (const ItemRecord* r : editor_items("##rename"))
        if (r->rect.Min.y > title->rect.Max.y && (!rename || r->rect.Min.y < rename->rect.Min.y)) rename = r;
    ASSERT_NE(rename, nullptr);
    // The rename field, 10 points, the question's line, the first option.
    const float line = ImGui::GetTextLineHeight();
    EXPECT_NEAR(radio->rect.Min.y - rename->rect.Max.y, spacing() + pt(10.0f) + line + spacing(), 1.0f);
}

// Each glyph button draws its one glyph inside its frame padding, in grey
// unless the glyph has colours of its own ("🗑"); "⬆" alone draws a frame.
TEST_F(EditorGeometryTest, GlyphButtonsGreyUpFramedDeleteAndInfoFrameless) {
    const ImU32 grey = IM_COL32(160, 160, 160, 255);
    const ImU32 frame_colour = ImGui::GetColorU32(ImGuiCol_Button);
    const ImVec2 padding = driver.context()->Style.FramePadding;
    const ImFont& body = *font(FontRole::Body);
    const std::vector<DrawnGlyph> drawn = driver.drawn_glyphs(body, central_panel_name);
    struct Case {
        const char* glyph;
        bool framed;
    };
    for (const Case& c : {Case{"⬆", true}, Case{"🗑", false}, Case{"ℹ", false}}) {
        SCOPED_TRACE(c.glyph);
        const auto buttons = editor_items(c.glyph);
        ASSERT_FALSE(buttons.empty());
        const char32_t code = decode_unit(c.glyph, 0).code;
        const ImFontGlyph* g = body.FindGlyphNoFallback(static_cast<ImWchar>(code));
        ASSERT_NE(g, nullptr);
        std::vector<DrawnGlyph> quads;
        for (const DrawnGlyph& d : drawn)
            if (d.code == code) quads.push_back(d);
        // One quad a button, and no other of that glyph in the editor.
        ASSERT_EQ(quads.size(), buttons.size());
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            const ImRect& b = buttons[k]->rect;
            EXPECT_EQ(quads[k].at.x, IM_TRUNC(b.Min.x + padding.x) + g->X0) << k;
            EXPECT_EQ(quads[k].at.y, IM_TRUNC(b.Min.y + padding.y) + g->Y0) << k;
            if (!g->Colored) EXPECT_EQ(quads[k].colour, grey) << k;
            EXPECT_EQ(vertices(*buttons[k], frame_colour, b) > 0, c.framed) << k;
        }
    }
}

TEST_F(EditorGeometryTest, CitedPapersLabelLevelWithItsPlus) {
    const ItemRecord* plus = nullptr;
    for (const ItemRecord* p : editor_items("+"))
        if (!plus || p->rect.Min.y > plus->rect.Min.y) plus = p;  // the literature's is the lowest
    ASSERT_NE(plus, nullptr);
    const ImFont* body = font(FontRole::Body);
    const std::string text = "Add references to the cited papers:";
    float top_offset = 1e9f;
    for (const char32_t code : code_points(text)) {
        const ImFontGlyph* g = body->FindGlyphNoFallback(static_cast<ImWchar>(code));
        if (g && g->Visible) top_offset = std::min(top_offset, g->Y0);
    }
    // The label's glyphs, left of the "+" on its row.
    const ImGuiWindow* w = window_of(*plus);
    ASSERT_NE(w, nullptr);
    const ImU32 text_colour = ImGui::GetColorU32(ImGuiCol_Text);
    float top = 1e9f;
    for (const ImDrawVert& v : w->DrawList->VtxBuffer)
        if (v.col == text_colour && v.pos.x < plus->rect.Min.x && v.pos.y >= plus->rect.Min.y &&
            v.pos.y <= plus->rect.Max.y)
            top = std::min(top, v.pos.y);
    const float padding = driver.context()->Style.FramePadding.y;
    EXPECT_NEAR(top, plus->rect.Min.y + padding + top_offset, 0.5f);
}

TEST_F(EditorGeometryTest, PreviewItemTitlesInGrey0x60) {
    Project& p = project();
    p.idea.visible = p.idea.key_references.visible = p.literature.visible = p.team.visible = true;
    p.funding.visible = true;
    p.funding.programmes[0].title = "Programme";
    p.funding.programmes[0].visible = true;
    p.team.participants[0].name = "Participant";
    p.team.participants[0].visible = true;
    show_preview();
    const ImGuiWindow* column = driver.child_window("##preview_column");
    ASSERT_NE(column, nullptr);
    // The glyphs in grey 0x60, a line each title in preview order (the idea
    // with its key references, funding, team, literature), every line at the
    // column's left edge.
    const ImFont& size14 = *font(FontRole::Size14);
    std::vector<std::vector<DrawnGlyph>> lines;
    for (const DrawnGlyph& g : driver.drawn_glyphs(size14, preview_left_name)) {
        if (g.colour != IM_COL32(0x60, 0x60, 0x60, 255)) continue;
        if (lines.empty() || g.at.x <= lines.back().back().at.x) lines.emplace_back();
        lines.back().push_back(g);
    }
    const std::vector<std::string> titles = {"Key", "Programme", "Participant", "Cited"};
    ASSERT_EQ(lines.size(), titles.size());
    const float left = IM_TRUNC(column->DC.CursorStartPos.x);
    for (std::size_t k = 0; k < titles.size(); ++k) {
        EXPECT_EQ(glyph_text(lines[k]), titles[k]);
        const ImFontGlyph* first = size14.FindGlyphNoFallback(static_cast<ImWchar>(lines[k][0].code));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(lines[k][0].at.x, left + first->X0) << titles[k];
        if (k > 0) EXPECT_GT(lines[k][0].at.y, lines[k - 1][0].at.y) << titles[k];
    }
}

// A heading wider than the column breaks into lines.
TEST(PreviewHeading, LongerThanTheColumnWraps) {
    PlatformServices services;
    Driver driver;
    for (const bool long_title : {false, true}) {
        SCOPED_TRACE(long_title);
        ImRect heading;
        driver.run_frame([&] {
            ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
            ImGui::SetNextWindowSize(ImVec2(400.0f, 2000.0f));
            ImGui::Begin("preview");
            Idea idea = default_idea();
            idea.title = long_title ? "A working title that says a great deal more than the column can hold" : "Idea";
            idea.visible = true;
            preview_idea(idea, section_ui(services), 0);
            heading = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
            ImGui::End();
        });
        const float line = font(FontRole::Heading)->FontSize;
        EXPECT_LE(heading.Max.x, 400.0f);
        if (long_title)
            EXPECT_GE(heading.GetHeight(), 2.0f * line - 1.0f);
        else
            EXPECT_NEAR(heading.GetHeight(), line, 1.0f);
    }
}

}  // namespace
}  // namespace tessarel::testing
