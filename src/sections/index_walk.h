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
// identifiers every project has.
class RepeatScopes {
public:
    // Opens the scope of this occurrence; close it with leave().
    void enter(const SegmentVariety& variety) {
        std::uint32_t& seen = seen_[key(variety)];
        pushed_ = seen > 0;
        if (pushed_) ImGui::PushID(static_cast<int>(seen));
        if (seen < UINT32_MAX) ++seen;
    }
    void leave() {
        if (pushed_) ImGui::PopID();
        pushed_ = false;
    }

private:
    static std::size_t key(const SegmentVariety& v) {
        const std::uint32_t kind = v.index() < VARIETY_COUNT ? v.index() : VARIETY_COUNT - 1;
        return (kind * 8u + (v.part & 7u)) * 8u + (v.participant_part & 7u);
    }
    std::array<std::uint32_t, VARIETY_COUNT * 64> seen_{};
    bool pushed_ = false;
};

// Calls draw(variety) for every entry of list that the level shows and whose
// kind is kind, in list order, each in its occurrence's scope.
template <class Draw>
void walk_index(const std::vector<Segment>& list, std::uint64_t level, VarietyKind kind, Draw&& draw) {
    RepeatScopes repeats;
    for (const Segment& entry : list) {
        if (!segment_shown(entry, level) || entry.variety.kind != kind) continue;
        repeats.enter(entry.variety);
        draw(entry.variety);
        repeats.leave();
    }
}

}  // namespace tessarel
