#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace tessarel {

// What the rows of one list asked for while it was drawn. A list changes only
// after all its rows are drawn, so no row ever sees the list shift under it.
struct ListRequests {
    std::optional<std::size_t> move_up_request;  // swap with the entry above
    std::optional<std::size_t> delete_request;

    // Positions of a list of count whose contents apply() changes: the two of
    // a swap, and all from a deletion on.
    std::vector<std::size_t> changed_positions(std::size_t count) const {
        std::vector<std::size_t> changed;
        if (move_up_request && *move_up_request > 0 && *move_up_request < count)
            changed = {*move_up_request - 1, *move_up_request};
        if (delete_request)
            for (std::size_t i = *delete_request; i < count; ++i)
                if (std::find(changed.begin(), changed.end(), i) == changed.end()) changed.push_back(i);
        return changed;
    }

    // The move first, then the deletion, which counts positions after the swap.
    template <class T>
    void apply(std::vector<T>& list) const {
        if (move_up_request && *move_up_request > 0 && *move_up_request < list.size())
            std::swap(list[*move_up_request], list[*move_up_request - 1]);
        if (delete_request && *delete_request < list.size())
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(*delete_request));
    }
};

}  // namespace tessarel
