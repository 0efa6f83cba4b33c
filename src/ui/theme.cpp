#include "ui/theme.h"

#include <imgui.h>

namespace tessarel {

void set_dark_theme(ImGuiStyle& style, bool dark) {
    if (dark)
        ImGui::StyleColorsDark(&style);
    else
        ImGui::StyleColorsLight(&style);
}

bool is_dark_theme(const ImGuiStyle& style) {
    const ImVec4& bg = style.Colors[ImGuiCol_WindowBg];
    return 0.299f * bg.x + 0.587f * bg.y + 0.114f * bg.z < 0.5f;
}

bool is_dark_theme() { return is_dark_theme(ImGui::GetStyle()); }

}  // namespace tessarel
