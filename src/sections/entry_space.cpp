#include "sections/entry_space.h"

#include "glyph_atlas/atlas_generation.h"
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
    // The texts themselves: with the entry's width and font in the key they
    // decide every row's wrapped height.
    for (const Note& note : notes) add(std::string_view(note.note));
}

void add_atlas_generation(LayoutKey& key) { key.add(atlas_generation()); }

namespace {

bool active_item_seen() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    return g.ActiveId != 0 && g.ActiveIdIsAlive == g.ActiveId;
}

}  // namespace

DrawnSize drawn_size(DrawStep draw) {
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float top = window->DC.CursorPos.y;
    draw();
    return DrawnSize{window->DC.CursorPos.y - top, window->DC.CursorMaxPos.y - top};
}

void stand_in(const DrawnSize& size, float width) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float top = window->DC.CursorPos.y;
    ImGui::Dummy(ImVec2(width, size.extent));
    window->DC.CursorPos.y = top + size.advance;
}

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
    add_atlas_generation(key);
    if (remembered->size.advance >= 0.0f && remembered->key == key.value() &&
        !must_draw_row(remembered->size.extent, remembered->editing)) {
        stand_in(remembered->size, width);
        return;
    }
    const bool seen_before = active_item_seen();
    remembered->size = drawn_size(draw);
    remembered->key = key.value();
    remembered->editing = !seen_before && active_item_seen();
}

}  // namespace tessarel
