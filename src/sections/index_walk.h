#pragma once

#include "model/project.h"

#include <imgui.h>

#include <array>
#include <cstdint>
#include <vector>

namespace tessarel {

// An index list may name one part twice (older files can). Each later
// occurrence gets an identifier scope of its own, so that its fields and
// buttons stay apart from the first one's while the first keeps the plain
// identifiers every project has. Keys are below key_count.
template <std::size_t key_count>
class RepeatScopes {
public:
    // Opens the scope of this occurrence; close it with leave().
    void enter(std::size_t key) {
        std::uint32_t& seen = seen_[key < key_count ? key : key_count - 1];
        pushed_ = seen > 0;
        if (pushed_) ImGui::PushID(static_cast<int>(seen));
        if (seen < UINT32_MAX) ++seen;
    }
    void leave() {
        if (pushed_) ImGui::PopID();
        pushed_ = false;
    }

private:
    std::array<std::uint32_t, key_count> seen_{};
    bool pushed_ = false;
};

// The part values of one kind of entry, as a key of at most 64 values.
constexpr std::size_t part_key(const SegmentVariety& v) { return (v.part & 7u) * 8u + (v.participant_part & 7u); }

// Calls draw(variety) for every entry of list that the level shows and whose
// kind is kind, in list order, each in its occurrence's scope.
template <class Draw>
void walk_index(const std::vector<Segment>& list, std::uint64_t level, VarietyKind kind, Draw&& draw) {
    RepeatScopes<64> repeats;
    for (const Segment& entry : list) {
        if (!segment_shown(entry, level) || entry.variety.kind != kind) continue;
        repeats.enter(part_key(entry.variety));
        draw(entry.variety);
        repeats.leave();
    }
}

}  // namespace tessarel
