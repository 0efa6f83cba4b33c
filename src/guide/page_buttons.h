#pragma once

#include <imgui.h>

#include "guide/guide_app.h"

namespace tessarel {

// Colours of a side-list button. The fill never changes; hovering, pressing and the
// highlight of the current page show in the outline and the text.
struct GuideButtonLook {
    ImU32 fill = 0;
    ImU32 outline = 0;
    ImU32 text = 0;
};

// hovered is also set for the highlighted button, which looks as if under the pointer.
GuideButtonLook guide_button_look(const ImGuiStyle& style, bool hovered, bool held);

// The side list: six full-width buttons, the current page's drawn highlighted. A click writes
// its page into page.
void guide_page_buttons(GuidePage& page);

}  // namespace tessarel
