#pragma once

#include "text_field/edit_history.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The histories of the fields edited before, while another one is edited or
// none. Notes have no identity but their place, so a history is kept with its
// field's identifier, the address of the string it was edited in and the
// exact text it ends in, and goes on only in that field, on that string and
// only while it holds that text. Addresses are plain numbers: the string may
// be gone.
namespace tessarel {

struct ParkedHistory {
    std::string text;                   // the text the history ends in
    std::uintptr_t text_at = 0;         // the string it was edited in
    std::vector<std::uint32_t> scopes;  // the identifier scopes the field lies in
    EditHistory history;
};

// All histories together, the one being edited included, keep at most this
// many bytes: 64 MiB, room for a 10 MB deletion and the text it leaves.
inline constexpr std::size_t history_limit = std::size_t{64} << 20;

struct HistoryShelf {
    std::unordered_map<std::uint32_t, ParkedHistory> parked;  // by field
    std::size_t limit = history_limit;
};

// Keeps field's history, ending in text, of the string at text_at; an empty
// history keeps nothing.
void park(HistoryShelf& shelf, std::uint32_t field, std::string text, std::uintptr_t text_at,
          std::vector<std::uint32_t> scopes, EditHistory history);
// The history of field when it was edited in the string at text_at and ends
// in text (and drops one that was not or does not).
EditHistory take(HistoryShelf& shelf, std::uint32_t field, std::string_view text, std::uintptr_t text_at);
// Drops the histories of the fields within scope.
void forget_within(HistoryShelf& shelf, std::uint32_t scope);
// Drops the histories of the strings that lie in [first, last) of memory.
void forget_held_in(HistoryShelf& shelf, std::uintptr_t first, std::uintptr_t last);
// The strings that lay in [first, last) of memory lie from to on now.
void move_held_in(HistoryShelf& shelf, std::uintptr_t first, std::uintptr_t last, std::uintptr_t to);
void forget_all(HistoryShelf& shelf);

// What the histories take, active being the one of the edit in progress.
std::size_t held_bytes(const HistoryShelf& shelf, const EditHistory& active);
// Drops the oldest steps, of any history, until all fit the shelf's limit.
void fit_limit(HistoryShelf& shelf, EditHistory& active);

}  // namespace tessarel
