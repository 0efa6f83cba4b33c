#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The undo history of one text, grouped as desktop editors group it: a run
// of typing is one step up to a word's end (the word with the blanks after
// it), a run of Backspace or of Delete the same way, and a paste, a cut, a
// word or a selection deleted are one step each. A caret move, a pause and
// any other kind of change end the run. Places and texts are bytes, so a
// step is undone exactly whatever the bytes are.
namespace tessarel {

// Caret and selection, in bytes of the text.
struct TextPlace {
    std::size_t cursor = 0;
    std::size_t select_start = 0;
    std::size_t select_end = 0;
    bool operator==(const TextPlace&) const = default;
};

// One replacement: at `at` the text holds `present` bytes where it held
// `absent`. Applying it swaps the two, so one record serves undo and redo,
// and only what the text does not hold is stored.
struct TextSwap {
    std::size_t at = 0;
    std::size_t present = 0;
    std::string absent;
};

// Typing, Backspace and Delete of one character grow a step; any other
// change is a whole step of its own.
enum class ChangeKind : std::uint8_t { Typing, Backspace, Delete, Whole };

// Longest pause within one step, in seconds.
inline constexpr double pause_seconds = 1.0;

// One change as it was made: one keystroke, paste or cut.
struct TextChange {
    ChangeKind kind = ChangeKind::Whole;
    bool blank = false;  // the character typed or deleted is a blank
    TextPlace before;
    TextPlace after;
    double time = 0.0;  // the toolkit's clock
    std::vector<TextSwap> swaps;
};

struct HistoryStep {
    std::vector<TextSwap> swaps;  // in the order they were made
    TextPlace before;
    TextPlace after;
    ChangeKind kind = ChangeKind::Whole;
    bool open = false;        // the next change of its kind may join it
    bool ends_blank = false;  // its last character typed or deleted is a blank
    double made = 0.0;        // when it began
    double grown = 0.0;       // when it last grew
};

struct EditHistory {
    std::vector<HistoryStep> undo;  // oldest first
    std::vector<HistoryStep> redo;  // the next to redo last
    std::size_t bytes = 0;          // what the steps take, for the bound
};

// Joins next, made on the text after into, into into when the two touch;
// false (and into unchanged) when they do not.
bool merge_swap(TextSwap& into, const TextSwap& next);

// Adds a change: it grows the newest step or starts one. Clears redo.
void record(EditHistory& history, TextChange change);
// Ends the newest step: the next change starts one of its own.
void seal(EditHistory& history);
// Takes the newest step back from text; where the caret and selection were
// before it, or nothing when there is nothing to undo (or the step does not
// fit text, which then drops the history).
std::optional<TextPlace> undo(EditHistory& history, std::string& text);
// Makes the step undone last again; where the caret is after it.
std::optional<TextPlace> redo(EditHistory& history, std::string& text);

bool is_empty(const EditHistory& history);
// When the oldest step still kept was made (infinity when none).
double oldest_made(const EditHistory& history);
// Drops the oldest step (all the redo steps when nothing is left to undo).
void drop_oldest(EditHistory& history);

}  // namespace tessarel
