#include "ui/theme.h"

#include <imgui.h>

namespace tessarel {

namespace {

// Control outlines stand out from what lies around them by at least 3:1 in both themes: a frame
// border in an opaque grey (the toolkit's own border colours are half transparent and vanish on
// the light theme's white menus).
void outline_controls(ImGuiStyle& style, bool dark) {
    style.FrameBorderSize = 1.0f;
    ImVec4* colours = style.Colors;
    if (dark) {
        colours[ImGuiCol_Border] = ImVec4(0.43f, 0.43f, 0.50f, 1.00f);
        return;
    }
    colours[ImGuiCol_Border] = ImVec4(0.46f, 0.46f, 0.46f, 1.00f);
    colours[ImGuiCol_CheckMark] = ImVec4(0.16f, 0.48f, 0.90f, 1.00f);  // the toolkit's blue falls just short
    // Pale button fills, so that a colour glyph on a button (the snapshot row's "🗑") stays
    // readable while hovered and held; the border marks the button.
    colours[ImGuiCol_Button] = ImVec4(0.26f, 0.59f, 0.98f, 0.16f);
    colours[ImGuiCol_ButtonHovered] = ImVec4(0.26f, 0.59f, 0.98f, 0.30f);
    colours[ImGuiCol_ButtonActive] = ImVec4(0.26f, 0.59f, 0.98f, 0.45f);
}

}  // namespace

void set_dark_theme(ImGuiStyle& style, bool dark) {
    if (dark)
        ImGui::StyleColorsDark(&style);
    else
        ImGui::StyleColorsLight(&style);
    outline_controls(style, dark);
}

bool is_dark_theme(const ImGuiStyle& style) {
    const ImVec4& bg = style.Colors[ImGuiCol_WindowBg];
    return 0.299f * bg.x + 0.587f * bg.y + 0.114f * bg.z < 0.5f;
}

bool is_dark_theme() { return is_dark_theme(ImGui::GetStyle()); }

}  // namespace tessarel
