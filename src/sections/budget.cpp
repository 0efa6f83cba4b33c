/*
 * Draws the budget section as an editable collapsing block and as a read-only preview. The parts
 * table ties each BudgetPart value to the Budget member holding its notes, a name, a label
 * function and an add-note function. walk_index visits the index list's BudgetPart entries at the
 * given level, and note_part looks each one up in that table. Both views therefore show the parts
 * in the order the index list holds them.
 */
#include "sections/budget.h"

#include "model/defaults.h"
#include "sections/header_rows.h"
#include "sections/index_walk.h"
#include "sections/note_list.h"
#include "sections/note_parts.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <array>

namespace tessarel {

namespace {

// By `BudgetPart` value.
constexpr std::array<NotePart<Budget>, BUDGET_PART_COUNT> parts{{
    {&Budget::facilities, "facilities", show_facilities_label, add_note_text_b},
    {&Budget::materials, "materials", show_materials_label, add_note_text_b},
    {&Budget::miscellaneous, "miscellaneous", show_miscellaneous_label, add_note_text_b},
    {&Budget::overheads, "overheads", show_overheads_label, add_note_text_b},
    {&Budget::personnel, "personnel", show_personnel_label, add_note_text_b},
    {&Budget::workshops, "workshops", show_workshops_label, add_note_text_b},
}};

}  // namespace

// These label functions are stored in the parts table beside the members they name.
void show_facilities_label() { label("Facilities and Equipment:"); }
void show_materials_label() { label("Materials, software, publications, conference fee and travel expenses:"); }
void show_miscellaneous_label() { label("Miscellaneous:"); }
void show_overheads_label() { label("Overheads:"); }
void show_personnel_label() { label("Personnel expenses, incl. stipends for PhD students and postdocs:"); }
void show_workshops_label() { label("Organization of meetings and workshops:"); }

void show_budget_body(Budget& budget, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    // The rename row edits budget.title in place and appears only in title-editing mode.
    if (edit_section_titles) show_rename_row(budget.title);
    walk_index(budget.index_list, level, VarietyKind::BudgetPart, [&](const SegmentVariety& variety) {
        // When note_part finds no entry, that index item is skipped rather than failing.
        if (const NotePart<Budget>* part = note_part(parts, variety.part)) edit_note_part(budget, *part, ui);
    });
}

void edit_budget(Budget& budget, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    // The header and the preview both take their heading from display_title with the same default.
    const std::string title = display_title(budget.title, DEFAULT_BUDGET_TITLE);
    section_block(
        "collapsing_header_budget", true, [&] { show_budget_header(title, budget.visible); },
        [&] { show_budget_body(budget, ui, edit_section_titles, level); });
}

void preview_budget(const Budget& budget, const SectionUi& ui, std::uint64_t level) {
    // A hidden budget adds nothing to the preview, not even its heading.
    if (!budget.visible) return;
    preview_heading(display_title(budget.title, DEFAULT_BUDGET_TITLE));
    walk_index(budget.index_list, level, VarietyKind::BudgetPart, [&](const SegmentVariety& variety) {
        // budget.*(part->list) reaches the member that the table names for this part.
        if (const NotePart<Budget>* part = note_part(parts, variety.part)) preview_notes(budget.*(part->list), ui);
    });
}

}  // namespace tessarel
