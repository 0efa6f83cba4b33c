#include "guide/guide_app.h"

#include "glyph_atlas/toolkit_internals.h"
#include "guide/central_strip.h"
#include "guide/page_buttons.h"
#include "ui/zoom.h"

#include <algorithm>
#include <cmath>

namespace tessarel {
namespace {

constexpr const char* side_panel_name = "##guide_side_panel";
constexpr const char* central_panel_name = "##guide_central_panel";
constexpr float side_default_width = 200.0f;
constexpr float side_min_width = 96.0f;
constexpr float grab_width = 3.0f;

// Key of the width in the panel window's storage, the same wherever it is read.
ImGuiID width_key() { return ImHashStr("guide_side_width"); }

constexpr ImGuiWindowFlags panel_flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                                         ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBringToFrontOnFocus;

// The toolkit keeps window sizes in whole pixels; the central panel must start where the side
// panel really ends. Rounded up, so the minimum is never undercut.
float whole_pixels(float width) { return std::ceil(width - 0.001f); }

// The panel's width lives in the toolkit's memory of the panel window, for the run.
float side_panel_width(float area_width) {
    float width = pt(side_default_width);
    if (ImGuiWindow* window = ImGui::FindWindowByName(side_panel_name))
        width = window->StateStorage.GetFloat(width_key(), width);
    return whole_pixels(std::clamp(width, pt(side_min_width), std::max(pt(side_min_width), area_width)));
}

// The separator line along the panel's right edge, which can be dragged to resize the panel.
float resize_edge(float width, float area_left, float area_width) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImRect rect = window->Rect();
    const ImRect grab(ImVec2(rect.Max.x - pt(grab_width), rect.Min.y), rect.Max);
    ImGui::PushClipRect(rect.Min, rect.Max, false);
    const ImGuiID id = window->GetID("##edge");
    ImGui::ItemAdd(grab, id, nullptr, ImGuiItemFlags_NoNav);
    bool hovered = false;
    bool held = false;
    ImGui::ButtonBehavior(grab, id, &hovered, &held, ImGuiButtonFlags_FlattenChildren);
    if (hovered || held) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    if (held) {
        const float wanted = ImGui::GetIO().MousePos.x - area_left + pt(grab_width) * 0.5f;
        width = whole_pixels(std::clamp(wanted, pt(side_min_width), std::max(pt(side_min_width), area_width)));
    }
    const ImGuiCol colour = held ? ImGuiCol_SeparatorActive : hovered ? ImGuiCol_SeparatorHovered : ImGuiCol_Separator;
    window->DrawList->AddLine(ImVec2(rect.Max.x - 0.5f, rect.Min.y), ImVec2(rect.Max.x - 0.5f, rect.Max.y),
                              ImGui::GetColorU32(colour), 1.0f);
    ImGui::PopClipRect();
    window->StateStorage.SetFloat(width_key(), width);
    return width;
}

void begin_panel(const char* name, ImVec2 min, ImVec2 size) {
    ImGui::SetNextWindowPos(min, ImGuiCond_Always);
    // A zero size would ask the toolkit to fit the window to its content instead.
    ImGui::SetNextWindowSize(ImVec2(std::max(1.0f, size.x), std::max(1.0f, size.y)), ImGuiCond_Always);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin(name, nullptr, panel_flags);
    ImGui::PopStyleVar(2);
}

}  // namespace

std::string_view guide_page_title(GuidePage page) {
    switch (page) {
        case GuidePage::About:
            return "About Quillary";
        case GuidePage::Introduction:
            return "Introduction";
        case GuidePage::Structure:
            return "Structure";
        case GuidePage::HowToEdit:
            return "How to Edit";
        case GuidePage::HowToSave:
            return "How to Save";
        case GuidePage::Help:
            return "Help";
    }
    return "";
}

void guide_app_update(GuideApp& guide, const PlatformServices& services, ImVec2 area_min, ImVec2 area_max) {
    const float area_width = std::max(0.0f, area_max.x - area_min.x);
    const float area_height = std::max(0.0f, area_max.y - area_min.y);

    // The side list comes first, so a page chosen now is drawn by the central panel at once.
    float side_width = side_panel_width(area_width);
    begin_panel(side_panel_name, area_min, ImVec2(side_width, area_height));
    if (ImGui::BeginChild("##guide_side_scroll", ImVec2(0.0f, 0.0f))) guide_page_buttons(guide.page);
    ImGui::EndChild();
    side_width = resize_edge(side_width, area_min.x, area_width);
    ImGui::End();

    begin_panel(central_panel_name, ImVec2(area_min.x + side_width, area_min.y),
                ImVec2(std::max(0.0f, area_width - side_width), area_height));
    guide_central_strip(guide, services);
    ImGui::End();
}

void guide_app_update(GuideApp& guide, const PlatformServices& services) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const ImVec2 min = viewport->WorkPos;
    guide_app_update(guide, services, min, ImVec2(min.x + viewport->WorkSize.x, min.y + viewport->WorkSize.y));
}

}  // namespace tessarel
