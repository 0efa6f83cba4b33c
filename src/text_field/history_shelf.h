#pragma once

#include "text/edit_history.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// The histories of the fields edited before, while another one is edited or
// none, each kept by its field's key: the run-time identity of the record
// whose text the field edits and the field's name within it. A history goes
// on only while its text is the one it ends in: any other was changed from
// outside.
namespace tessarel {

struct FieldKey {
    std::uint64_t text = 0;  // the record's run-time identity (model/run_id.h)
    std::uint32_t name = 0;  // the field within the record

    friend bool operator==(const FieldKey&, const FieldKey&) = default;
};

struct FieldKeyHash {
    std::size_t operator()(const FieldKey& key) const noexcept {
        return std::hash<std::uint64_t>{}(key.text * 0x9e3779b97f4a7c15ull ^ key.name);
    }
};

struct ParkedHistory {
    std::string text;  // the text the history ends in
    EditHistory history;
};

// All histories together, the one being edited included, keep at most this
// many bytes: 64 MiB, room for a 10 MB deletion and the text it leaves.
inline constexpr std::size_t history_limit = std::size_t{64} << 20;

struct HistoryShelf {
    std::unordered_map<FieldKey, ParkedHistory, FieldKeyHash> parked;
    std::size_t limit = history_limit;
};

// Keeps the field's history, ending in text; an empty history keeps nothing.
void park(HistoryShelf& shelf, FieldKey field, std::string text, EditHistory history);
// The history of the field when it ends in text (and drops one that does not).
EditHistory take(HistoryShelf& shelf, FieldKey field, std::string_view text);
void forget_all(HistoryShelf& shelf);

// What the histories take, active being the one of the edit in progress.
std::size_t held_bytes(const HistoryShelf& shelf, const EditHistory& active);
// Drops the oldest steps, of any history, until all fit the shelf's limit.
void fit_limit(HistoryShelf& shelf, EditHistory& active);

}  // namespace tessarel
