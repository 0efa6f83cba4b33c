#include "app/active_edit.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace tessarel {

void end_active_edit() {
    ImGuiContext* g = ImGui::GetCurrentContext();
    if (g == nullptr) return;
    ImGui::ClearActiveID();
    // The toolkit keeps a text field's text when it is deactivated and writes
    // it into whatever string that field shows next: the replaced one.
    g->InputTextDeactivatedState.ID = 0;
}

}  // namespace tessarel
