#pragma once

#include "sections/layout_memory.h"
#include "sections/list_requests.h"
#include "sections/section_block.h"
#include "text_field/field_store.h"
#include "ui/widgets.h"

#include <imgui.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tessarel {

// A list of items drawn as collapsible entries, "prefix" + (position + 1)
// within the current scope, each a section block after a 10-point space.
// row(item, i, requests) draws the controls after the expand arrow;
// body(item) draws the open entry; layout_key(item) tells what decides the
// body's height, so that entries out of view need not be drawn where layouts
// are remembered (memory). Requests are applied after the last entry.
template <class Item, class Row, class Body, class Key>
void edit_item_list(std::vector<Item>& items, const char* prefix, Row&& row, Body&& body, Key&& layout_key,
                    LayoutMemory* memory) {
    const std::size_t count = items.size();
    RememberedBlock* remembered = remembered_list(memory, ImGui::GetID(prefix), count);
    ListRequests requests;
    std::string id = prefix;
    const std::size_t prefix_length = id.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        id.resize(prefix_length);
        id += std::to_string(i + 1);
        Item& item = items[i];
        space(10.0f);
        // The entry's fields edit the item's texts, wherever the item moves.
        const TextOwner owner(item.id.value());
        remembered_block(remembered && i < count ? remembered + i : nullptr, layout_key(item), [&] {
            section_block(
                id.c_str(), false, [&] { row(item, i, requests); }, [&] { body(item); });
        });
    }
    requests.apply(items);
}

}  // namespace tessarel
