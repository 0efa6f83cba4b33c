#include "text_field/row_cache.h"

#include "glyph_atlas/atlas_generation.h"
#include "glyph_atlas/glyph_coverage.h"

#include <algorithm>
#include <iterator>

namespace tessarel {

namespace {

bool fits(const RowLayout& layout, std::uint64_t generation, const ImFont& font, float size, float wrap_width) {
    return !layout.rows.empty() && layout.generation == generation && layout.font == &font && layout.size == size &&
           layout.wrap_width == wrap_width;
}

// The layout that makes room for a new one: an unused one, else the one used longest ago.
RowLayout& room(RememberedText& kept) {
    return *std::min_element(kept.layouts.begin(), kept.layouts.end(), [](const RowLayout& a, const RowLayout& b) {
        if (a.rows.empty() != b.rows.empty()) return a.rows.empty();
        return a.used < b.used;
    });
}

}  // namespace

const RowLayout& cached_rows(RowCache& cache, const std::string& text, const ImFont& font, float size,
                             float wrap_width) {
    const std::uint64_t generation = atlas_generation();
    RememberedText& kept = cache.texts[&text];
    if (kept.text != text) {
        kept.text = text;
        kept.places.clear();
        for (RowLayout& layout : kept.layouts) layout.rows.clear();
    }
    const auto found = std::find_if(kept.layouts.begin(), kept.layouts.end(), [&](const RowLayout& layout) {
        return fits(layout, generation, font, size, wrap_width);
    });
    RowLayout& layout = found != kept.layouts.end() ? *found : room(kept);
    if (found == kept.layouts.end()) {
        request_glyphs(text);
        layout.generation = generation;
        layout.font = &font;
        layout.size = size;
        layout.wrap_width = wrap_width;
        layout.rows = break_rows(cache.segmenter, text, font, size, wrap_width, kept.places);
        layout.widest = rows_width(layout.rows);
    }
    const int frame = ImGui::GetFrameCount();
    layout.used = frame;
    if (!kept.places.empty() && std::all_of(kept.layouts.begin(), kept.layouts.end(),
                                            [&](const RowLayout& l) { return !l.rows.empty() && l.used == frame; }))
        std::vector<LineBreak>().swap(kept.places);
    return layout;
}

void forget_rows_unused_since(RowCache& cache, int frame) {
    for (auto item = cache.texts.begin(); item != cache.texts.end();) {
        bool kept = false;
        std::vector<LineBreak>().swap(item->second.places);
        for (RowLayout& layout : item->second.layouts) {
            if (layout.used < frame) layout = RowLayout{};
            kept = kept || !layout.rows.empty();
        }
        item = kept ? std::next(item) : cache.texts.erase(item);
    }
}

}  // namespace tessarel
