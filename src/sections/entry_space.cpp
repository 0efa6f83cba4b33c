#include "sections/entry_space.h"

#include "sections/note_list.h"
#include "ui/widgets.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>

namespace tessarel {

void LayoutKey::add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    add(static_cast<std::uint64_t>(bits));
}

void LayoutKey::add(const Notes& notes) {
    add(static_cast<std::uint64_t>(notes.size()));
    for (std::size_t i = 0; i < notes.size(); ++i) add(note_row_height(notes[i], i));
}

namespace {

bool active_item_seen() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    return g.ActiveId != 0 && g.ActiveIdIsAlive == g.ActiveId;
}

}  // namespace

void item_entry(EntrySizes::Entry* remembered, std::uint64_t contents_key, DrawStep draw) {
    if (!remembered) {
        draw();
        return;
    }
    // Besides the contents, the width and the font decide the height. The
    // open state does not need to: it changes only in an entry being drawn.
    const float width = ImGui::GetContentRegionAvail().x;
    LayoutKey key;
    key.add(contents_key);
    key.add(width);
    key.add(ImGui::GetFontSize());
    if (remembered->height >= 0.0f && remembered->key == key.value() &&
        !must_draw_row(remembered->height, remembered->editing)) {
        ImGui::Dummy(ImVec2(width, remembered->height));
        return;
    }
    const float top = ImGui::GetCursorPosY();
    const bool seen_before = active_item_seen();
    draw();
    remembered->height = ImGui::GetCursorPosY() - top - ImGui::GetStyle().ItemSpacing.y;
    remembered->key = key.value();
    remembered->editing = !seen_before && active_item_seen();
}

}  // namespace tessarel
