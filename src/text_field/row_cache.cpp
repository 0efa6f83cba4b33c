/*
 * Caches the row layouts of wrapped texts between frames, in two slots per text, together with the
 * line-break places the slots share. cached_rows first detects a changed text: take_change empties
 * both slots and updates or releases the places. It then reuses a slot that matches atlas
 * generation, font, size and width, or lays the text out into a free or least recently used slot.
 * forget_rows_unused_since empties stale slots and removes texts left with none.
 */
#include "text_field/row_cache.h"

#include "glyph_atlas/atlas_generation.h"
#include "glyph_atlas/glyph_coverage.h"
#include "glyph_atlas/toolkit_internals.h"
#include "text_field/field_store.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tessarel {

namespace {

// Empty rows mark an unused slot, so such a slot never matches. The font pointer counts only
// together with an equal generation.
bool fits(const RowLayout& layout, std::uint64_t generation, const ImFont& font, float size, float wrap_width) {
    return !layout.rows.empty() && layout.generation == generation && layout.font == &font && layout.size == size &&
           layout.wrap_width == wrap_width;
}

// The layout that makes room for a new one: an unused one, else the one used longest ago.
RowLayout& room(RememberedText& kept) {
    // Empty slots rank first, then the lower used frame. With slots used at frames 40 and 90, the
    // one from frame 40 is overwritten.
    return *std::min_element(kept.layouts.begin(), kept.layouts.end(), [](const RowLayout& a, const RowLayout& b) {
        if (a.rows.empty() != b.rows.empty()) return a.rows.empty();
        return a.used < b.used;
    });
}

bool asked_in(const RememberedText& kept, std::uint64_t generation, const ImFont& font) {
    // A new generation or font means the whole text's glyphs must be asked for again.
    return kept.asked_font == &font && kept.asked_generation == generation;
}

// The edit's places when they are of text.
std::shared_ptr<const LinePlaces> edited_places(const RememberedText& kept, const std::string& text) {
    std::shared_ptr<const LinePlaces> edited = kept.edited.lock();
    // lock yields null once the edit has released its places. They also serve only when found and
    // of exactly this text.
    return edited && edited->found && edited->text == text ? edited : nullptr;
}

// The text changed: its layouts go, its places follow it (unless the edit's
// serve), and only the glyphs of what changed are asked for.
void take_change(RowCache& cache, RememberedText& kept, const std::string& text, std::uint64_t generation,
                 const ImFont& font) {
    for (RowLayout& layout : kept.layouts) layout.rows.clear();
    // changed_bytes compares the old text, still in places.text, with the new one. Without an
    // earlier ask in this generation and font, nothing is asked here, because a later layout asks
    // for the whole text.
    if (asked_in(kept, generation, font)) {
        const ChangedBytes changed = changed_bytes(kept.places.text, text);
        request_glyphs(std::string_view(text).substr(changed.first, changed.last - changed.first));
    }
    // Held places follow the new text through place_lines. Otherwise they are released and only
    // the text is recorded, so the comparison in cached_rows stops seeing a change.
    if (kept.places.found && !edited_places(kept, text)) {
        place_lines(cache.segmenter, kept.places, text);
    } else {
        let_go(kept.places);
        kept.places.text = text;
    }
}

}  // namespace

RowKey row_key(const std::string& text) {
    const FieldStore& store = field_store(*GImGui);
    // With an owner that does not name by place, the owner is the key; otherwise the hash of the
    // text's bytes is, so equal texts share a key.
    if (store.owner != 0 && !store.owner_names_by_place) return RowKey{store.owner, false};
    return RowKey{std::hash<std::string_view>{}(text), true};
}

const RowLayout& cached_rows(RowCache& cache, const std::string& text, const ImFont& font, float size,
                             float wrap_width) {
    const std::uint64_t generation = atlas_generation();
    RememberedText& kept = cache.texts[row_key(text)];
    // This full text comparison is the per-frame cost of a text out of view.
    if (kept.places.text != text) take_change(cache, kept, text, generation, font);
    const auto found = std::find_if(kept.layouts.begin(), kept.layouts.end(), [&](const RowLayout& layout) {
        return fits(layout, generation, font, size, wrap_width);
    });
    RowLayout& layout = found != kept.layouts.end() ? *found : room(kept);
    if (found == kept.layouts.end()) {
        // The whole text is asked for once per generation and font; later edits ask only for their
        // changed span in take_change.
        if (!asked_in(kept, generation, font)) {
            request_glyphs(text);
            kept.asked_generation = generation;
            kept.asked_font = &font;
        }
        layout.generation = generation;
        layout.font = &font;
        layout.size = size;
        layout.wrap_width = wrap_width;
        const std::shared_ptr<const LinePlaces> edited = edited_places(kept, text);
        // Own places are computed only when no edit's places serve this text.
        if (!edited) place_lines(cache.segmenter, kept.places, text);
        layout.rows = break_rows(cache.segmenter, text, font, size, wrap_width, edited ? edited->at : kept.places.at);
        layout.widest = rows_width(layout.rows);
    }
    const int frame = ImGui::GetFrameCount();
    layout.used = frame;
    // Once both slots hold rows used in this frame, the places are released. For example, the
    // editor field and the preview label both drew the note in the same frame.
    if (kept.places.found && std::all_of(kept.layouts.begin(), kept.layouts.end(),
                                         [&](const RowLayout& l) { return !l.rows.empty() && l.used == frame; }))
        let_go(kept.places);
    return layout;
}

void share_edited_places(RowCache& cache, const std::string& text, const std::shared_ptr<const LinePlaces>& places) {
    cache.texts[row_key(text)].edited = places;
}

void forget_rows_unused_since(RowCache& cache, int frame) {
    for (auto item = cache.texts.begin(); item != cache.texts.end();) {
        bool kept = false;
        // The places of every text are released, whether or not it is still in use.
        let_go(item->second.places);
        for (RowLayout& layout : item->second.layouts) {
            // A slot last used before frame is reset, which empties its rows. With frame 100 and
            // slots used at 99 and 150, only the first is cleared and the text stays.
            if (layout.used < frame) layout = RowLayout{};
            kept = kept || !layout.rows.empty();
        }
        item = kept ? std::next(item) : cache.texts.erase(item);
    }
}

}  // namespace tessarel
