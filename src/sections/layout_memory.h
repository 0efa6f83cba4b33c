#pragma once

#include "model/project.h"
#include "sections/draw_step.h"
#include "text_field/row_cache.h"

#include <imgui.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

// What the editor and the preview remember of their layouts between frames,
// written once: the rows of texts (the note fields not being edited and the
// preview's labels, text_field/row_cache.h) and the heights of blocks (the
// editor's item entries and the preview's item blocks). A row or block out of
// view then stands as a space of its height instead of being drawn, for as
// long as what decides its height is unchanged, so the scroll height stays
// what drawing it would give. The editor owns one and hands it to the section
// editors and previews in their SectionUi.
namespace tessarel {

// A fingerprint of what decides a block's height: equal keys, equal heights.
class LayoutKey {
public:
    void add(std::uint64_t value) {
        value_ = (value_ ^ value) * 0x100000001b3ull;
        value_ ^= value_ >> 29;
    }
    void add(float value);
    void add(std::string_view text) {
        add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(text)));
        add(static_cast<std::uint64_t>(text.size()));
    }
    // A list's rows: how many, and each one's text.
    void add(const Notes& notes);
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// The room a drawing took: how far it moved the cursor down, how far its
// lowest item reached (a grid may reach past the cursor it leaves), and how
// far to the right.
struct DrawnSize {
    float advance = 0.0f;
    float extent = 0.0f;
    float width = 0.0f;
};

// A block as it was last drawn.
struct RememberedBlock {
    DrawnSize size;
    std::uint64_t key = 0;  // what decided its size
    bool drawn = false;     // the size is known
    bool editing = false;   // held the item being edited
};

// Every this many frames the memory forgets what was not used in the last
// two frames: texts and lists that went away, moved, or are no longer drawn.
// Only the frames it is drawn with count: the toolkit's frames of another tab
// leave everything as it was.
inline constexpr int layout_prune_frames = 256;
inline constexpr int layout_kept_frames = 2;

// The blocks of one list of items, by position.
struct RememberedList {
    std::vector<RememberedBlock> blocks;
    int used = 0;  // the memory's frame count
};

struct LayoutMemory {
    RowCache rows;
    std::unordered_map<ImGuiID, RememberedList> lists;  // by the list's identifier
    int frame = 0;                                      // the frames it was drawn with
    int pruned = 0;                                     // the frame of the last pruning
    // The toolkit's frame counts of its last frames, oldest first: the row
    // cache marks its rows with the toolkit's count.
    std::array<int, layout_kept_frames> started{};
};

// Once per frame the memory is drawn with, before anything is drawn with it.
void start_layout_frame(LayoutMemory& memory);

// Whether a row of the given height at the cursor, spanning the width left,
// has to be drawn rather than stand as a space of its height: it shows, it is
// being edited, or a keyboard move (Tab, arrows) that has to see every item
// it could reach is looking for its target.
bool must_draw_row(float height, bool editing);

// The remembered blocks of a list of count items, one for each position, for
// the length of one drawing of the list; list is the list's identifier in the
// current window. Null without a memory.
RememberedBlock* remembered_list(LayoutMemory* memory, ImGuiID list, std::size_t count);

// A block, drawn when it has to be (see must_draw_row) or when it has
// changed since it was drawn (contents_key, with the width left, the font
// size and the atlas's generation). Otherwise it stands as a space of the
// size it had. Without a remembered block (null) it is always drawn.
void remembered_block(RememberedBlock* remembered, std::uint64_t contents_key, DrawStep draw);

}  // namespace tessarel
