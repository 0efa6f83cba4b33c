#include "sections/layout_memory.h"

#include "glyph_atlas/atlas_generation.h"
#include "glyph_atlas/toolkit_internals.h"

#include <algorithm>
#include <cstring>

namespace tessarel {

void LayoutKey::add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    add(static_cast<std::uint64_t>(bits));
}

void LayoutKey::add(const Notes& notes) {
    add(static_cast<std::uint64_t>(notes.size()));
    // The texts themselves: with the block's width and font in the key they
    // decide every row's wrapped height.
    for (const Note& note : notes) add(std::string_view(note.note));
}

void start_layout_frame(LayoutMemory& memory) {
    const int oldest_started = memory.started.front();
    std::shift_left(memory.started.begin(), memory.started.end(), 1);
    memory.started.back() = ImGui::GetFrameCount();
    const int frame = ++memory.frame;
    if (frame - memory.pruned < layout_prune_frames) return;
    memory.pruned = frame;
    forget_rows_unused_since(memory.rows, oldest_started);
    const int oldest_kept = frame - layout_kept_frames;
    std::erase_if(memory.lists, [&](const auto& item) { return item.second.used < oldest_kept; });
}

namespace {

bool row_in_view(float height) {
    return ImGui::IsRectVisible(ImVec2(std::max(1.0f, ImGui::GetContentRegionAvail().x), height));
}

bool keyboard_move_pending() { return ImGui::GetCurrentContext()->NavAnyRequest; }

bool active_item_seen() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    return g.ActiveId != 0 && g.ActiveIdIsAlive == g.ActiveId;
}

DrawnSize drawn_size(DrawStep draw) {
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 start = window->DC.CursorPos;
    draw();
    return DrawnSize{window->DC.CursorPos.y - start.y, window->DC.CursorMaxPos.y - start.y,
                     std::max(0.0f, window->DC.CursorMaxPos.x - start.x)};
}

// A space that takes the room a drawing took.
void stand_in(const DrawnSize& size) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float top = window->DC.CursorPos.y;
    ImGui::Dummy(ImVec2(size.width, size.extent));
    window->DC.CursorPos.y = top + size.advance;
}

}  // namespace

bool must_draw_row(float height, bool editing) { return editing || keyboard_move_pending() || row_in_view(height); }

RememberedBlock* remembered_list(LayoutMemory* memory, ImGuiID list, std::size_t count) {
    if (!memory) return nullptr;
    RememberedList& remembered = memory->lists[list];
    remembered.blocks.resize(count);
    remembered.used = memory->frame;
    return remembered.blocks.data();
}

void remembered_block(RememberedBlock* remembered, std::uint64_t contents_key, DrawStep draw) {
    if (!remembered) {
        draw();
        return;
    }
    // Besides the contents, the width and the font decide the size. The
    // open state of an entry does not need to: it changes only in an entry
    // being drawn.
    LayoutKey key;
    key.add(contents_key);
    key.add(ImGui::GetContentRegionAvail().x);
    key.add(ImGui::GetFontSize());
    // Glyphs that join the atlas change the size of text drawn with the
    // fallback glyph before.
    key.add(atlas_generation());
    RememberedBlock& block = *remembered;
    const bool known = block.drawn && block.key == key.value();
    if (known && !must_draw_row(block.size.extent, block.editing)) {
        stand_in(block.size);
        return;
    }
    const bool seen_before = active_item_seen();
    block.size = drawn_size(draw);
    block.key = key.value();
    block.drawn = true;
    block.editing = !seen_before && active_item_seen();
}

}  // namespace tessarel
