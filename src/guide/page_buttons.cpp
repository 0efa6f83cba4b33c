/*
 * Draws the guide's side list, one full-width button per page, and stores the page that was
 * clicked. page_button is a hand-built toolkit item: it reserves its rectangle, gets hover, hold
 * and click from ButtonBehavior, then draws a fill, an outline and text that is left-aligned and
 * centred vertically. guide_button_look decides those colours from the style, with held taking
 * precedence over hovered, and hovered over the rest state.
 */
#include "guide/page_buttons.h"

#include "glyph_atlas/toolkit_internals.h"
#include "ui/widgets.h"

namespace tessarel {
namespace {

// Premultiplied (3, 3, 3, 3) is white at alpha 3: an almost invisible fill.
constexpr ImU32 button_fill = IM_COL32(255, 255, 255, 3);

// Forces alpha to 1, so the outline shows the style's hover and active colours at full strength.
ImU32 opaque(ImVec4 colour) { return ImGui::ColorConvertFloat4ToU32(ImVec4(colour.x, colour.y, colour.z, 1.0f)); }

// Returns true on the frame the button is clicked; returns false when the window skips items or
// the button is clipped.
bool page_button(const char* label, bool highlighted) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    const ImGuiStyle& style = g.Style;
    // The id comes from the label, so the page titles must differ from one another.
    const ImGuiID id = window->GetID(label);
    const ImVec2 text_size = ImGui::CalcTextSize(label);
    const ImVec2 pos = window->DC.CursorPos;
    // The button spans the rest of the column; its height is the text plus vertical padding on
    // both sides.
    const ImVec2 size(ImGui::GetContentRegionAvail().x, text_size.y + style.FramePadding.y * 2.0f);
    const ImRect bb(pos, ImVec2(pos.x + size.x, pos.y + size.y));
    // Passing the padding as the baseline offset lines text placed with SameLine up with the
    // label.
    ImGui::ItemSize(size, style.FramePadding.y);
    if (!ImGui::ItemAdd(bb, id)) return false;

    bool hovered = false;
    bool held = false;
    const bool pressed = ImGui::ButtonBehavior(bb, id, &hovered, &held);
    // A highlighted button looks the same as a hovered one.
    const GuideButtonLook look = guide_button_look(style, hovered || highlighted, held);

    ImDrawList* draw = window->DrawList;
    draw->AddRectFilled(bb.Min, bb.Max, look.fill, 0.0f);
    draw->AddRect(bb.Min, bb.Max, look.outline, 0.0f, 0, 1.0f);
    ImGui::RenderNavHighlight(bb, id);
    ImGui::PushStyleColor(ImGuiCol_Text, look.text);
    // The text is clipped to the button's rectangle; its alignment of (0, 0.5) places it at the
    // left and halfway down.
    ImGui::RenderTextClipped(ImVec2(bb.Min.x + style.FramePadding.x, bb.Min.y + style.FramePadding.y),
                             ImVec2(bb.Max.x - style.FramePadding.x, bb.Max.y - style.FramePadding.y), label, nullptr,
                             &text_size, ImVec2(0.0f, 0.5f), &bb);
    ImGui::PopStyleColor();
    IMGUI_TEST_ENGINE_ITEM_INFO(id, label, g.LastItemData.StatusFlags);
    return pressed;
}

}  // namespace

GuideButtonLook guide_button_look(const ImGuiStyle& style, bool hovered, bool held) {
    GuideButtonLook look;
    look.fill = button_fill;
    const ImVec4 text = style.Colors[ImGuiCol_Text];
    const ImVec4 dim = style.Colors[ImGuiCol_TextDisabled];
    if (held) {
        look.outline = opaque(style.Colors[ImGuiCol_ButtonActive]);
        look.text = ImGui::ColorConvertFloat4ToU32(text);
    } else if (hovered) {
        look.outline = opaque(style.Colors[ImGuiCol_ButtonHovered]);
        look.text = ImGui::ColorConvertFloat4ToU32(text);
    } else {
        // At rest the border colour is used as it is, keeping its alpha.
        look.outline = ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_Border]);
        // Example: a dim grey of 0.5 and text of 1.0 give 0.85, which is 70% of the way from dim
        // to full text.
        look.text = ImGui::ColorConvertFloat4ToU32(ImLerp(dim, text, 0.7f));
    }
    return look;
}

void guide_page_buttons(GuidePage& page) {
    space(14.0f);
    // The mark follows the page as it stood before this frame's clicks.
    const GuidePage current = page;
    // Clicks are gathered here so that the highlight test keeps using the page as it was at the
    // start of the frame.
    GuidePage chosen = page;
    // This relies on the enum values running from 0 to guide_page_count - 1 without gaps.
    for (int i = 0; i < guide_page_count; ++i) {
        const auto value = static_cast<GuidePage>(i);
        const std::string label(guide_page_title(value));
        if (page_button(label.c_str(), value == current)) chosen = value;
    }
    // If several buttons report a click, the last one wins; with no click the page stays the same.
    page = chosen;
}

}  // namespace tessarel
