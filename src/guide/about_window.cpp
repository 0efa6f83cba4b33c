/*
 * Draws the about window, a fixed window of centred lines: program version, guide version, data
 * format, a tagline and a link to the maker's site. show_about_window anchors the window each
 * frame on the centre of a given rectangle and sizes it in zoomed points plus padding and title
 * bar. about_window_content then fills it with centred_label items and one centred_link.
 * centred_label breaks text with the font's own word wrap, trims the spaces at each break and
 * centres every line within one item that is one font size tall per line.
 */
#include "guide/about_window.h"

#include "glyph_atlas/toolkit_internals.h"
#include "guide/brand.h"
#include "model/store.h"
#include "ui/program_info.h"
#include "ui/widgets.h"
#include "ui/zoom.h"

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

namespace tessarel {
namespace {

constexpr const char* guide_version = "0.2";
constexpr const char* tagline = "Narrative editor for research funding applications";

// Nothing is saved to settings, so the FirstUseEver size below applies again on every run.
constexpr ImGuiWindowFlags about_flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                         ImGuiWindowFlags_NoSavedSettings;

// A plain label centred in the window, wrapped at its width with every line centred. It is
// one item labelled with its whole text.
void centred_label(const std::string& text) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    const float width = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    const char* const end = text.data() + text.size();

    struct Line {
        const char* begin;
        const char* end;
    };
    std::vector<Line> lines;
    const char* s = text.data();
    while (s < end) {
        // The wrap call measures at the font's base size, so the scale converts the current size
        // to it; the result is where the next line begins.
        const char* brk = font->CalcWordWrapPositionA(size / font->FontSize, s, end, width);
        // A break at the start, as when one character is wider than the column, would never
        // advance; taking one byte keeps the loop moving.
        if (brk <= s) brk = s + 1;
        const char* line_end = brk;
        while (line_end > s && line_end[-1] == ' ') --line_end;
        // Trailing spaces are cut so that they do not pull the centred line to the left; the
        // spaces after the break are skipped before the next line.
        lines.push_back({s, line_end});
        s = brk;
        while (s < end && *s == ' ') ++s;
    }
    // Empty text still gets one line, so the item is one font size tall rather than zero.
    if (lines.empty()) lines.push_back({s, s});

    const ImVec2 at = window->DC.CursorPos;
    // Lines are stacked at exactly the font size, with no extra line spacing.
    const float line_height = size;
    const ImRect bb(at, ImVec2(at.x + width, at.y + line_height * static_cast<float>(lines.size())));
    // The id comes from the whole text, so two identical labels in one window share it.
    const ImGuiID id = window->GetID(text.c_str());
    ImGui::ItemSize(bb.GetSize());
    // ItemSize has already reserved the space, so a clipped label still takes its room even though
    // it is not drawn.
    if (!ImGui::ItemAdd(bb, id, nullptr, ImGuiItemFlags_NoNav)) return;
    IMGUI_TEST_ENGINE_ITEM_INFO(id, text.c_str(), g.LastItemData.StatusFlags);
    float y = at.y;
    for (const Line& line : lines) {
        const float w = ImGui::CalcTextSize(line.begin, line.end).x;
        ImGui::RenderText(ImVec2(at.x + std::max(0.0f, (width - w) * 0.5f), y), line.begin, line.end, false);
        y += line_height;
    }
}

// Moves the cursor right by half the width left beside the address text, then draws the link
// there.
void centred_link(const std::string& address, const PlatformServices& services) {
    const float width = ImGui::GetContentRegionAvail().x;
    const float w = ImGui::CalcTextSize(address.c_str()).x;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (width - w) * 0.5f));
    hyperlink(address, address, services);
}

}  // namespace

void show_about_window(bool& about_open, const PlatformServices& services, ImVec2 free_min, ImVec2 free_max) {
    // While the flag is clear nothing is drawn and no window is begun.
    if (!about_open) return;
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 pad = style.WindowPadding;
    const float title_bar = ImGui::GetFrameHeight();
    // Sizes below are of the content; the toolkit measures windows with padding and title bar.
    const auto outer = [&](float w, float h) { return ImVec2(pt(w) + 2.0f * pad.x, pt(h) + 2.0f * pad.y + title_bar); };

    // Re-anchored every frame, so dragging the title bar cannot move it.
    const ImVec2 centre((free_min.x + free_max.x) * 0.5f, (free_min.y + free_max.y) * 0.5f);
    // The pivot of (0.5, 0.5) puts the window's centre, not its corner, on the point.
    ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    // The window can be resized during the run; only the first use takes this size.
    ImGui::SetNextWindowSize(outer(340.0f, 420.0f), ImGuiCond_FirstUseEver);
    // The lower bound keeps a little content visible; there is no upper bound.
    ImGui::SetNextWindowSizeConstraints(outer(96.0f, 32.0f), ImVec2(FLT_MAX, FLT_MAX));
    // brand_word is a string_view, which need not end in a null, so it is copied to get a C string
    // for the title.
    const std::string title(brand_word);
    // End must follow Begin whether or not Begin returned true, so it sits outside the if.
    if (ImGui::Begin(title.c_str(), &about_open, about_flags)) about_window_content(services);
    ImGui::End();
}

void show_about_window(bool& about_open, const PlatformServices& services) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const ImVec2 min = viewport->WorkPos;
    // The work area's far corner is its position plus its size.
    show_about_window(about_open, services, min, ImVec2(min.x + viewport->WorkSize.x, min.y + viewport->WorkSize.y));
}

void about_window_content(const PlatformServices& services) {
    centred_label(program_version);
    centred_label(std::string("Guide: ") + guide_version);
    // The data format is shown as the CURRENT_FORMAT string from the store.
    centred_label(std::string("Quillary data: ") + std::string(CURRENT_FORMAT));
    space(14.0f);
    centred_label(tagline);
    space(7.0f);
    centred_link(std::string(maker_site_address), services);
}

}  // namespace tessarel
