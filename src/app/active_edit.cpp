#include "app/active_edit.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace tessarel {

void end_active_edit() {
    if (ImGui::GetCurrentContext() != nullptr) ImGui::ClearActiveID();
}

}  // namespace tessarel
