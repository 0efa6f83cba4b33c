#pragma once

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
