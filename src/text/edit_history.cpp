/*
 * Keeps a text's undo and redo stacks of steps, each step a list of byte swaps. record merges a
 * keystroke into the newest open step or starts a new step, and empties redo. undo and redo pop a
 * step, apply its swaps backwards or forwards, and push it on the other stack, which turns each
 * swap into its opposite. Every change to a stack adjusts bytes by the step_bytes it adds or
 * removes.
 */
#include "text/edit_history.h"

#include <algorithm>
#include <limits>

namespace tessarel {

namespace {

// What a step takes: its bytes and its records.
std::size_t step_bytes(const HistoryStep& step) {
    // Counts each record and the absent bytes it holds; present bytes live in the text, so they
    // cost nothing here.
    std::size_t bytes = sizeof(HistoryStep);
    for (const TextSwap& swap : step.swaps) bytes += sizeof(TextSwap) + swap.absent.size();
    return bytes;
}

std::size_t all_bytes(const std::vector<HistoryStep>& steps) {
    std::size_t bytes = 0;
    for (const HistoryStep& step : steps) bytes += step_bytes(step);
    return bytes;
}

// Whether a change of kind ends the run of the step before it at a word's
// end: typing and Delete go forwards (a word, then its blanks), Backspace
// backwards (the blanks, then the word before them).
bool word_ends(ChangeKind kind, bool step_ends_blank, bool blank) {
    // Example: Backspace over two blanks and then over "word" stays one step; the blank before the
    // word, reached next, ends it.
    if (kind == ChangeKind::Backspace) return blank && !step_ends_blank;
    return !blank && step_ends_blank;
}

bool no_selection(const TextPlace& place) { return place.select_start == place.select_end; }

bool grows(const HistoryStep& step, const TextChange& change) {
    // Only a change with a single swap grows a step, since record merges change.swaps.front()
    // alone.
    return step.open && change.kind != ChangeKind::Whole && step.kind == change.kind &&
           change.time - step.grown <= pause_seconds && no_selection(change.before) &&
           change.before.cursor == step.after.cursor && !word_ends(change.kind, step.ends_blank, change.blank) &&
           change.swaps.size() == 1 && !step.swaps.empty();
}

// Whether the swaps, applied in this order to a text of size bytes, each
// fall within it.
template <class Iterator>
bool fits(Iterator first, Iterator last, std::size_t size) {
    for (; first != last; ++first) {
        const TextSwap& swap = *first;
        // Written as a subtraction so that at + present cannot overflow.
        if (swap.at > size || swap.present > size - swap.at) return false;
        size = size - swap.present + swap.absent.size();
    }
    return true;
}

void apply(TextSwap& swap, std::string& text) {
    std::string now = text.substr(swap.at, swap.present);
    // Example: "cat" with at 1, present 1, absent "oo" becomes "coot", and the swap becomes
    // present 2, absent "a", which restores "cat" when applied again.
    text.replace(swap.at, swap.present, swap.absent);
    swap.present = swap.absent.size();
    swap.absent = std::move(now);
}

void clear(EditHistory& history) {
    history.undo.clear();
    history.redo.clear();
    history.bytes = 0;
}

}  // namespace

bool merge_swap(TextSwap& into, const TextSwap& next) {
    const std::size_t a = into.at;
    const std::size_t i = into.present;
    const std::size_t p = next.at;
    const std::size_t d = next.absent.size();
    // They touch when next's removed bytes [p, p + d) of the text after into meet or border into's
    // present bytes [a, a + i).
    if (p > a + i || p + d < a) return false;
    std::string absent;
    absent.reserve(into.absent.size() + d);
    // next's removed bytes inside into's range were into's own insertions, so only the parts
    // outside that range wrap into's absent bytes.
    if (p < a) absent.append(next.absent, 0, a - p);
    absent += into.absent;
    if (p + d > a + i) absent.append(next.absent, a + i - p);
    // Example: typing at 5 then at 6 (a 5, i 1, p 6, d 0) gives present 1 + 1 + 0 = 2 at 5.
    into.present = (p > a ? p - a : 0) + next.present + (a + i > p + d ? a + i - (p + d) : 0);
    into.at = std::min(a, p);
    into.absent = std::move(absent);
    return true;
}

void record(EditHistory& history, TextChange change) {
    if (change.swaps.empty()) return;
    // A new change leaves the redo steps unreachable, so their bytes leave the tally.
    history.bytes -= all_bytes(history.redo);
    history.redo.clear();
    if (!history.undo.empty()) {
        HistoryStep& top = history.undo.back();
        if (grows(top, change)) {
            const std::size_t before = step_bytes(top);
            if (!merge_swap(top.swaps.back(), change.swaps.front())) top.swaps.push_back(change.swaps.front());
            top.after = change.after;
            top.grown = change.time;
            top.ends_blank = change.blank;
            history.bytes = history.bytes - before + step_bytes(top);
            return;
        }
        // Closed so that, once the new step is undone, a later change cannot join this one.
        top.open = false;
    }
    HistoryStep step;
    step.swaps = std::move(change.swaps);
    step.before = change.before;
    step.after = change.after;
    step.kind = change.kind;
    // A Whole step starts closed, so the change after it starts its own step.
    step.open = change.kind != ChangeKind::Whole;
    step.ends_blank = change.blank;
    step.made = step.grown = change.time;
    history.bytes += step_bytes(step);
    history.undo.push_back(std::move(step));
}

void seal(EditHistory& history) {
    if (!history.undo.empty()) history.undo.back().open = false;
}

std::optional<TextPlace> undo(EditHistory& history, std::string& text) {
    if (history.undo.empty()) return std::nullopt;
    HistoryStep step = std::move(history.undo.back());
    history.undo.pop_back();
    // Backwards: the newest swap first, each on the text it left.
    if (!fits(step.swaps.rbegin(), step.swaps.rend(), text.size())) {
        // A step that does not fit means the history no longer matches the text, so all of it
        // goes.
        clear(history);
        return std::nullopt;
    }
    const std::size_t before = step_bytes(step);
    for (auto swap = step.swaps.rbegin(); swap != step.swaps.rend(); ++swap) apply(*swap, text);
    // Stays closed through a later redo, so a change made after that redo starts its own step.
    step.open = false;
    // The swaps now hold other absent bytes, so the step is measured again.
    history.bytes = history.bytes - before + step_bytes(step);
    const TextPlace place = step.before;
    history.redo.push_back(std::move(step));
    return place;
}

std::optional<TextPlace> redo(EditHistory& history, std::string& text) {
    if (history.redo.empty()) return std::nullopt;
    HistoryStep step = std::move(history.redo.back());
    history.redo.pop_back();
    if (!fits(step.swaps.begin(), step.swaps.end(), text.size())) {
        clear(history);
        return std::nullopt;
    }
    const std::size_t before = step_bytes(step);
    for (TextSwap& swap : step.swaps) apply(swap, text);
    history.bytes = history.bytes - before + step_bytes(step);
    const TextPlace place{step.after.cursor, step.after.cursor, step.after.cursor};
    history.undo.push_back(std::move(step));
    return place;
}

bool is_empty(const EditHistory& history) { return history.undo.empty() && history.redo.empty(); }

double oldest_made(const EditHistory& history) {
    if (!history.undo.empty()) return history.undo.front().made;
    // The next step to redo was undone last, so it is the oldest of the redo steps.
    if (!history.redo.empty()) return history.redo.back().made;
    return std::numeric_limits<double>::infinity();
}

void drop_oldest(EditHistory& history) {
    if (!history.undo.empty()) {
        history.bytes -= step_bytes(history.undo.front());
        history.undo.erase(history.undo.begin());
        return;
    }
    // The steps to redo build on each other, the next one first.
    history.bytes -= all_bytes(history.redo);
    history.redo.clear();
}

}  // namespace tessarel
