#pragma once

#include "model/project.h"
#include "sections/note_list.h"
#include "ui/widgets.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessarel {

// One labelled note list of a record whose index list chooses its lists:
// idea, budget, scope, outcomes, team and participant parts.
template <class Record>
struct NotePart {
    Notes Record::*list;         // null for a value that names no note list
    const char* name;            // the list's identifier within its section or entry
    void (*show_label)();        // its label row
    const char* add_note_hover;  // the hover text of its "Add a note"
};

// The note list part of a table in value order that value names, or null.
template <class Record, std::size_t count>
const NotePart<Record>* note_part(const std::array<NotePart<Record>, count>& parts, std::uint32_t value) {
    return value < count && parts[value].list ? &parts[value] : nullptr;
}

// A 10-point space, the label row, the list and its "Add a note", in ui.
template <class Record>
void edit_note_part(Record& record, const NotePart<Record>& part, const SectionUi& ui) {
    Notes& notes = record.*(part.list);
    space(10.0f);
    part.show_label();
    edit_note_list(notes, part.name, ui);
    add_note_button(notes, part.add_note_hover);
}

}  // namespace tessarel
