#pragma once

#include <imgui.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tessarel {

// How the entries of the editor's item lists were laid out, kept between
// frames: an entry out of view then stands as a space of its height instead
// of being drawn, for as long as what decides its height is unchanged.
struct EntrySizes {
    struct Entry {
        float height = -1.0f;   // not measured yet while negative
        std::uint64_t key = 0;  // what decided the height
        bool editing = false;   // held the item being edited when last drawn
    };
    std::unordered_map<ImGuiID, std::vector<Entry>> lists;  // by the list's identifier, entries by position
};

}  // namespace tessarel
