#include "sections/section_block.h"

#include "ui/widgets.h"

#include <imgui.h>

namespace tessarel {

namespace {

void section_block_space() { space(14.0f); }

// The arrow with no spacing of its own on either side: the row's first
// control follows it directly, and the spacing is restored for the rest.
bool block_arrow(const char* id_text) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, ImGui::GetStyle().ItemSpacing.y));
    const bool open = ImGui::TreeNodeEx(
        id_text, ImGuiTreeNodeFlags_DefaultOpen | ImGuiTreeNodeFlags_NoTreePushOnOpen | ImGuiTreeNodeFlags_AllowOverlap,
        "%s", "");
    ImGui::SameLine();
    ImGui::PopStyleVar();
    return open;
}

void begin_header_controls(const char* id_text) { ImGui::PushID(id_text); }

void end_header_controls() { ImGui::PopID(); }

// Indented like a tree node's children, in a scope apart from the header's.
void begin_block_body(const char* id_text) {
    ImGui::TreePush(id_text);
    ImGui::PushID("body");
}

void end_block_body() {
    ImGui::PopID();
    ImGui::TreePop();
}

}  // namespace

std::string display_title(const std::string& title, std::string_view default_title) {
    return title.empty() ? std::string(default_title) : title;
}

void section_block(const char* id_text, bool space_above, DrawStep header, DrawStep body) {
    if (space_above) section_block_space();
    const bool open = block_arrow(id_text);
    begin_header_controls(id_text);
    header();
    end_header_controls();
    if (!open) return;
    begin_block_body(id_text);
    body();
    end_block_body();
}

void show_rename_row(std::string& title) {
    label("You can rename this section:");
    text_field("rename", title, "Name this section");
}

}  // namespace tessarel
