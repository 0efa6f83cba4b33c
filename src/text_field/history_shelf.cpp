/*
 * Keeps the edit histories of fields that are not being edited, keyed by field, and caps the
 * memory of all histories together. park stores a history with the text it ends in. take returns
 * it only while the field still holds that exact text, and removes the entry either way. fit_limit
 * measures the parked histories plus the active one with held_bytes, then drops the oldest steps
 * across all of them until the total fits the shelf's limit.
 */
#include "text_field/history_shelf.h"

#include <algorithm>

namespace tessarel {

namespace {

// An entry costs its key and entry struct sizes plus its text bytes plus the history's own byte
// count.
std::size_t parked_bytes(const ParkedHistory& parked) {
    return sizeof(FieldKey) + sizeof(ParkedHistory) + parked.text.size() + parked.history.bytes;
}

}  // namespace

void park(HistoryShelf& shelf, FieldKey field, std::string text, EditHistory history) {
    // An empty history also erases an earlier entry for the field, so a later take returns an
    // empty history.
    if (is_empty(history)) {
        shelf.parked.erase(field);
        return;
    }
    shelf.parked[field] = ParkedHistory{std::move(text), std::move(history)};
}

EditHistory take(HistoryShelf& shelf, FieldKey field, std::string_view text) {
    const auto found = shelf.parked.find(field);
    if (found == shelf.parked.end()) return EditHistory{};
    EditHistory history;
    // On a mismatch the history is not moved out, and the entry is still erased below.
    if (found->second.text == text) history = std::move(found->second.history);
    shelf.parked.erase(found);
    return history;
}

void forget_all(HistoryShelf& shelf) { shelf.parked.clear(); }

std::size_t held_bytes(const HistoryShelf& shelf, const EditHistory& active) {
    std::size_t bytes = active.bytes;
    for (const auto& item : shelf.parked) bytes += parked_bytes(item.second);
    return bytes;
}

void fit_limit(HistoryShelf& shelf, EditHistory& active) {
    std::size_t held = held_bytes(shelf, active);
    while (held > shelf.limit) {
        // The history whose oldest step is the oldest of all.
        EditHistory* oldest = is_empty(active) ? nullptr : &active;
        auto oldest_parked = shelf.parked.end();
        for (auto it = shelf.parked.begin(); it != shelf.parked.end(); ++it) {
            // Uses strict comparison, so on equal ages the active history or the first one found
            // stays chosen; an empty active history lets the first parked one win.
            if (!oldest || oldest_made(it->second.history) < oldest_made(*oldest)) {
                oldest = &it->second.history;
                oldest_parked = it;
            }
        }
        // With an empty active history and no parked ones, it returns even if held is still above
        // the limit.
        if (!oldest) return;
        if (oldest_parked != shelf.parked.end()) {
            // held is corrected by this one entry, before and after the drop, instead of being
            // recounted in full.
            held -= parked_bytes(oldest_parked->second);
            drop_oldest(*oldest);
            // A parked history emptied by the drop leaves the shelf, so its whole entry size stays
            // subtracted.
            if (is_empty(*oldest))
                shelf.parked.erase(oldest_parked);
            else
                held += parked_bytes(oldest_parked->second);
        } else {
            held -= active.bytes;
            drop_oldest(active);
            held += active.bytes;
        }
    }
}

}  // namespace tessarel
