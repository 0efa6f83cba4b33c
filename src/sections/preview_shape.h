#pragma once

#include "model/project.h"
#include "sections/draw_step.h"
#include "sections/section_ui.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// What every section's preview shares: the heading after its 14-point space,
// and ticked notes, each after a 10-point space.
namespace tessarel {

// The 14-point space and the heading with the display title.
void preview_heading(std::string_view display_title);

// Each ticked note as a wrapping label after a 10-point space.
void preview_notes(const Notes& notes, const SectionUi& ui);

// Each ticked note as a wrapping label, with no space before it.
void preview_notes_close(const Notes& notes, const SectionUi& ui);

// An item's title in the preview: size 14, grey 0x60, also when empty.
void preview_item_title(std::string_view title);

// The preview block of one item (owner), drawn when it shows or a keyboard
// move is pending, else a space of the height it had while its key (what
// decides its height besides the column's width and font) is unchanged.
// Without remembered sizes in ui it is always drawn.
void preview_block(const void* owner, std::uint64_t key, const SectionUi& ui, DrawStep draw);

// draw(item) for each ticked item in list order, each in a scope of its
// own so that two equal links stay apart.
template <class Item, class Draw>
void preview_items(const std::vector<Item>& items, Draw&& draw) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].visible) continue;
        ImGui::PushID(static_cast<int>(i));
        draw(items[i]);
        ImGui::PopID();
    }
}

}  // namespace tessarel
