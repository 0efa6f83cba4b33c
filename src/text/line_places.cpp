#include "text/line_places.h"

#include "text/char_properties.h"
#include "text/text_units.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tessarel {

namespace {

// How far from a change its effect on the places may reach: a place's
// status looks a few characters ahead (a number's parts, closing
// punctuation after blanks) and ICU's Thai dictionary a few words ahead.
// Far more than that is still a small part of a long paragraph.
constexpr std::size_t reach_before = 1024;
constexpr std::size_t reach_after = 256;

// Whether the rules find the places after a place from there alone: not
// between two words of a dictionary's script.
bool starts_afresh(std::string_view text, std::size_t place) {
    if (place == 0 || place >= text.size()) return true;
    return !is_complex_context(decode_unit(text, previous_unit_start(text, place)).code) ||
           !is_complex_context(decode_unit(text, place).code);
}

bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes of after past their common start and before their common end,
// widened to whole code points; old_last is where they end in before.
ChangedBytes changed_in(std::string_view before, std::string_view after, std::size_t& old_last) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t first = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(shorter), after.begin()).first -
        before.begin());
    while (first > 0 && first < after.size() && continues(after[first])) --first;
    std::size_t tail = 0;
    while (tail < shorter - first && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    std::size_t last = after.size() - tail;
    while (last < after.size() && continues(after[last])) ++last;
    old_last = before.size() - (after.size() - last);
    return ChangedBytes{first, last};
}

}  // namespace

ChangedBytes changed_bytes(std::string_view before, std::string_view after) {
    if (before == after) return ChangedBytes{};
    std::size_t old_last = 0;
    return changed_in(before, after, old_last);
}

ChangedBytes place_lines(TextSegmenter& segmenter, LinePlaces& places, std::string_view text) {
    if (places.found && places.text == text) return ChangedBytes{};
    std::size_t old_last = 0;
    const ChangedBytes changed = changed_in(places.text, text, old_last);
    if (!places.found) {
        find_line_breaks(segmenter, text, places.at);
    } else {
        std::vector<LineBreak>& at = places.at;
        const auto shift = static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(places.text.size());
        // The old places up to one well before the change stay.
        const std::size_t restart_limit = changed.first > reach_before ? changed.first - reach_before : 0;
        auto kept = std::upper_bound(at.begin(), at.end(), restart_limit,
                                     [](std::size_t offset, const LineBreak& b) { return offset < b.at; });
        while (kept != at.begin() && !starts_afresh(places.text, std::prev(kept)->at)) --kept;
        const std::size_t restart = kept == at.begin() ? 0 : std::prev(kept)->at;
        // Then new ones, until one well after the change is an old one moved.
        auto old = std::lower_bound(at.begin(), at.end(), old_last,
                                    [](const LineBreak& b, std::size_t offset) { return b.at < offset; });
        std::vector<LineBreak> found;
        bool lined_up = false;
        line_breaks_after(segmenter, text, restart, [&](LineBreak place) {
            if (place.at >= changed.last + reach_after) {
                while (old != at.end() && static_cast<std::int64_t>(old->at) + shift < place.at) ++old;
                lined_up = old != at.end() && static_cast<std::int64_t>(old->at) + shift == place.at;
                if (lined_up) return false;
            }
            found.push_back(place);
            return true;
        });
        // The new ones take the place of those they replace, the rest move.
        const auto first_new = static_cast<std::size_t>(kept - at.begin());
        const std::size_t replaced = (lined_up ? static_cast<std::size_t>(old - at.begin()) : at.size()) - first_new;
        const auto from = at.begin() + static_cast<std::ptrdiff_t>(first_new);
        if (found.size() > replaced)
            at.insert(from + static_cast<std::ptrdiff_t>(replaced), found.size() - replaced, LineBreak{});
        else
            at.erase(from + static_cast<std::ptrdiff_t>(found.size()), from + static_cast<std::ptrdiff_t>(replaced));
        std::copy(found.begin(), found.end(), at.begin() + static_cast<std::ptrdiff_t>(first_new));
        for (std::size_t k = first_new + found.size(); k < at.size(); ++k)
            at[k].at = static_cast<std::uint32_t>(at[k].at + shift);
    }
    places.text.assign(text.data(), text.size());
    places.found = true;
    return changed;
}

void let_go(LinePlaces& places) {
    std::vector<LineBreak>().swap(places.at);
    places.found = false;
}

}  // namespace tessarel
