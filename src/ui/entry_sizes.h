#pragma once

#include <imgui.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tessarel {

// The vertical room a drawing took: how far it moved the cursor, and how far
// its lowest item reached (a grid may reach past the cursor it leaves).
struct DrawnSize {
    float advance = -1.0f;  // not measured yet while negative
    float extent = 0.0f;
};

// How the entries of the editor's item lists were laid out, kept between
// frames: an entry out of view then stands as a space of its height instead
// of being drawn, for as long as what decides its height is unchanged.
struct EntrySizes {
    struct Entry {
        DrawnSize size;
        std::uint64_t key = 0;  // what decided the height
        bool editing = false;   // held the item being edited when last drawn
    };
    std::unordered_map<ImGuiID, std::vector<Entry>> lists;  // by the list's identifier, entries by position
};

}  // namespace tessarel
