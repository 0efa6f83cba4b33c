#pragma once

#include <string>
#include <string_view>

namespace tessarel {

// A section's title, or its fresh title while the user's is empty. Never
// written back.
std::string display_title(const std::string& title, std::string_view default_title);

// The expand arrow of a collapsible block or entry under id_text, open when
// first seen. Returns whether the block is open.
bool block_arrow(const char* id_text);

// The scope and indent of an open block's body.
void begin_block_body(const char* id_text);
void end_block_body();

// One collapsible section block: the 14-point space (unless space_above is
// off), the expand arrow, the header row's controls to its right, and while
// open the indented body. A closed block runs nothing of its body.
template <class Header, class Body>
void section_block(const char* id_text, bool space_above, Header&& header, Body&& body);

// The row at the top of a body while section titles may be edited.
void show_rename_row(std::string& title);

void section_block_space();
void begin_header_controls(const char* id_text);
void end_header_controls();

template <class Header, class Body>
void section_block(const char* id_text, bool space_above, Header&& header, Body&& body) {
    if (space_above) section_block_space();
    const bool open = block_arrow(id_text);
    begin_header_controls(id_text);
    header();
    end_header_controls();
    if (!open) return;
    begin_block_body(id_text);
    body();
    end_block_body();
}

}  // namespace tessarel
