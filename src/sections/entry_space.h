#pragma once

#include "model/project.h"
#include "sections/draw_step.h"
#include "ui/entry_sizes.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace tessarel {

// A fingerprint of what decides an entry's height: equal keys, equal heights.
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

// Glyphs that join the atlas change the size of text drawn with the fallback
// glyph before: a key holds the atlas's generation.
void add_atlas_generation(LayoutKey& key);

// Draws, and returns the room the drawing took.
DrawnSize drawn_size(DrawStep draw);

// A space that takes the room a drawing took.
void stand_in(const DrawnSize& size, float width);

// An item entry, drawn when it has to be: when it shows, holds the item being
// edited, may receive a pending keyboard move, or has changed since it was
// last measured (contents_key). Otherwise it stands as a space of the height
// it had, so the scroll height stays what drawing it would give. Without a
// remembered size (null) it is always drawn.
void item_entry(EntrySizes::Entry* remembered, std::uint64_t contents_key, DrawStep draw);

}  // namespace tessarel
