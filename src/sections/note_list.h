#pragma once

#include "model/project.h"
#include "sections/list_requests.h"
#include "sections/section_ui.h"

#include <cstddef>

// Lists of notes: one row per note (tick, up, delete, text), requests applied
// after the whole list is drawn, and the "Add a note" button under a list.
namespace tessarel {

// Hover texts of the "Add a note" buttons under the lists of the sections.
inline constexpr const char* add_note_text_a =
    "You may add new pieces of text, which then can be optionally included in the document";
inline constexpr const char* add_note_text_b =
    "You may add new versions of text, which then can be optionally included in the document";
inline constexpr const char* add_note_text_c =
    "You may add new pieces of text, which then can be optionally included in the document.\n"
    "\n"
    "Any note can be included in your document by ticking the box next to it. If you want to hide some notes, "
    "just untick the ☑ (checkbox) next to each one.";
inline constexpr const char* add_note_text_d =
    "You may add new versions of text, which then can be optionally included in the document.\n"
    "\n"
    "Any note can be included in your document by ticking the box next to it. If you want to hide some notes, "
    "just untick the ☑ (checkbox) next to each one.";

// The rows of a list of notes, then its requests. No label, space or button.
// name identifies the list within its section or entry, the same however the
// list's storage moves. The fields' rows are kept in ui's layouts.
void edit_note_list(Notes& notes, const char* name, const SectionUi& ui);

// "Add a note" under a list: appends a ticked, empty note with the hint "…".
void add_note_button(Notes& notes, const char* hover);

// The source details of a reference: label row while there are rows, the
// rows, and the list's own "Add a note".
void edit_source_details(Notes& source_details, const SectionUi& ui);

// The up button (framed) and the delete button (frameless) of a row at
// position i, writing into the list's requests.
void up_button(std::size_t i, ListRequests& requests);
void delete_button(std::size_t i, ListRequests& requests, const char* hover);

}  // namespace tessarel
