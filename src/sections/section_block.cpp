#include "sections/section_block.h"

#include "ui/widgets.h"

#include <imgui.h>

namespace tessarel {

std::string display_title(const std::string& title, std::string_view default_title) {
    return title.empty() ? std::string(default_title) : title;
}

void section_block_space() { space(14.0f); }

bool block_arrow(const char* id_text) {
    // The arrow alone: the controls after it are the header row's own.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, ImGui::GetStyle().ItemSpacing.y));
    const bool open = ImGui::TreeNodeEx(
        id_text, ImGuiTreeNodeFlags_DefaultOpen | ImGuiTreeNodeFlags_NoTreePushOnOpen | ImGuiTreeNodeFlags_AllowOverlap,
        "%s", "");
    ImGui::PopStyleVar();
    ImGui::SameLine();
    return open;
}

void begin_header_controls(const char* id_text) { ImGui::PushID(id_text); }

void end_header_controls() { ImGui::PopID(); }

void begin_block_body(const char* id_text) { ImGui::TreePush(id_text); }

void end_block_body() { ImGui::TreePop(); }

void show_rename_row(std::string& title) {
    label("You can rename this section:");
    text_field("rename", title, "Name this section");
}

}  // namespace tessarel
