#pragma once

#include "sections/list_requests.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tessarel {

// A list of items drawn as collapsible entries, "prefix" + (position + 1)
// within the current scope, each after a 10-point space and open when first
// seen. row(item, i, requests) draws the controls after the expand arrow;
// body(item) draws the open entry. Requests are applied after the last entry.
template <class Item, class Row, class Body>
void edit_item_list(std::vector<Item>& items, const char* prefix, Row&& row, Body&& body) {
    ListRequests requests;
    std::string id = prefix;
    const std::size_t prefix_length = id.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        id.resize(prefix_length);
        id += std::to_string(i + 1);
        space(10.0f);
        const bool open = block_arrow(id.c_str());
        begin_header_controls(id.c_str());
        row(items[i], i, requests);
        end_header_controls();
        if (open) {
            begin_block_body(id.c_str());
            body(items[i]);
            end_block_body();
        }
    }
    requests.apply(items);
}

}  // namespace tessarel
