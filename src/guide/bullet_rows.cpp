#include "guide/bullet_rows.h"

#include "guide/justified_text.h"

#include <imgui.h>

namespace tessarel {

void guide_bullet_row(const GuideText& bullet, GuideText item) {
    guide_text_line(bullet);
    ImGui::SameLine();
    guide_text_line(item);
}

void guide_bullet_row_wrapped(const GuideText& bullet, GuideText item) {
    guide_text_line(bullet);
    ImGui::SameLine();
    // A group takes the rest of the row, so the item's later lines start under its first.
    ImGui::BeginGroup();
    guide_text_block(item);
    ImGui::EndGroup();
}

}  // namespace tessarel
