#include "app/active_edit.h"

#include "glyph_atlas/toolkit_internals.h"
#include "text_field/field_store.h"

#include <imgui.h>

namespace tessarel {

void end_active_edit() {
    ImGuiContext* g = ImGui::GetCurrentContext();
    if (g == nullptr) return;
    ImGui::ClearActiveID();
    // The toolkit keeps a text field's text when it is deactivated and writes
    // it into whatever string that field shows next: the replaced one.
    g->InputTextDeactivatedState.ID = 0;
    // Histories end in texts of the old project: none may touch the new one.
    forget_field_histories();
}

}  // namespace tessarel
