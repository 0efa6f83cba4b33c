#include "text_field/history_shelf.h"

#include <algorithm>

namespace tessarel {

namespace {

std::size_t parked_bytes(const ParkedHistory& parked) {
    return sizeof(ParkedHistory) + parked.text.size() + parked.scopes.size() * sizeof(std::uint32_t) +
           parked.history.bytes;
}

}  // namespace

void park(HistoryShelf& shelf, std::uint32_t field, std::string text, std::uintptr_t text_at,
          std::vector<std::uint32_t> scopes, EditHistory history) {
    if (is_empty(history)) {
        shelf.parked.erase(field);
        return;
    }
    shelf.parked[field] = ParkedHistory{std::move(text), text_at, std::move(scopes), std::move(history)};
}

EditHistory take(HistoryShelf& shelf, std::uint32_t field, std::string_view text, std::uintptr_t text_at) {
    const auto found = shelf.parked.find(field);
    if (found == shelf.parked.end()) return EditHistory{};
    EditHistory history;
    // Any other text was changed from outside, and another string is another
    // note that the field shows now: the history fits neither.
    if (found->second.text_at == text_at && found->second.text == text) history = std::move(found->second.history);
    shelf.parked.erase(found);
    return history;
}

void forget_within(HistoryShelf& shelf, std::uint32_t scope) {
    std::erase_if(shelf.parked, [&](const auto& item) {
        const std::vector<std::uint32_t>& scopes = item.second.scopes;
        return std::find(scopes.begin(), scopes.end(), scope) != scopes.end();
    });
}

void forget_held_in(HistoryShelf& shelf, std::uintptr_t first, std::uintptr_t last) {
    std::erase_if(shelf.parked,
                  [&](const auto& item) { return item.second.text_at >= first && item.second.text_at < last; });
}

void move_held_in(HistoryShelf& shelf, std::uintptr_t first, std::uintptr_t last, std::uintptr_t to) {
    for (auto& item : shelf.parked) {
        std::uintptr_t& at = item.second.text_at;
        if (at >= first && at < last) at = to + (at - first);
    }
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
            if (!oldest || oldest_made(it->second.history) < oldest_made(*oldest)) {
                oldest = &it->second.history;
                oldest_parked = it;
            }
        }
        if (!oldest) return;
        if (oldest_parked != shelf.parked.end()) {
            held -= parked_bytes(oldest_parked->second);
            drop_oldest(*oldest);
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
