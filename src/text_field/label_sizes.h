#pragma once

#include "ui/entry_sizes.h"
#include "text_field/text_rows.h"

#include <imgui.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tessarel {

// Rows of wrapped labels, kept between frames: a label out of view then
// costs a comparison of its text instead of a layout, a label in view draws
// only its rows that show, and the scroll height stays exact because rows are
// reused only for the same text, width and font.
struct LabelSizes {
    struct Entry {
        std::string text;
        float wrap_width = 0.0f;
        std::uint64_t generation = 0;  // of the atlas; font is only compared within it
        const ImFont* font = nullptr;
        float font_size = 0.0f;
        std::vector<TextRow> rows;
        ImVec2 size;
        std::uint64_t used = 0;
    };
    std::unordered_map<const std::string*, Entry> entries;  // by the text's owner
    // Heights of whole item blocks (a participant, a reference, a programme)
    // by the item, with what decided them.
    struct Block {
        std::uint64_t key = 0;
        DrawnSize size;
        std::uint64_t used = 0;
    };
    std::unordered_map<const void*, Block> blocks;
    std::uint64_t frame = 0;
};

// Once per frame before the labels: forgets texts no longer shown.
void start_label_frame(LabelSizes& sizes);

// A plain label of text wrapping at the column's right edge (the rows of the
// note fields, text_field/text_units.h), drawing only its rows that show; its rows are
// remembered in sizes.
void wrapped_label(const std::string& text, LabelSizes& sizes);

}  // namespace tessarel
