/*
 * Draws the scope section. Its five note lists appear in the order, and at the level, that the
 * scope's own index list sets, not in a fixed order. A table indexed by ScopePart value gives each
 * list its member pointer, id, label and add-button text. The editor and the preview both walk the
 * same index list at the same level and look each entry up in that table, so they show the same
 * parts in the same order.
 */
#include "sections/scope.h"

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

// By `ScopePart` value.
constexpr std::array<NotePart<Scope>, SCOPE_PART_COUNT> parts{{
    {&Scope::activities, "activities", [] { label("Activities – general description of the planned work:"); },
     add_note_text_a},
    {&Scope::objectives, "objectives", [] { label("Objectives:"); }, add_note_text_a},
    {&Scope::partner_tasks, "partner_tasks", [] { label("Tasks for the partners as suggested by the participants:"); },
     add_note_text_a},
    {&Scope::tasks, "tasks", [] { label("Tasks:"); }, add_note_text_a},
    {&Scope::work_plan, "work_plan", [] { label("Work Plan:"); }, add_note_text_a},
}};

}  // namespace

void show_scope_body(Scope& scope, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    if (edit_section_titles) show_rename_row(scope.title);
    // Only entries of the ScopePart kind that the index list shows at this level reach the lambda.
    walk_index(scope.index_list, level, VarietyKind::ScopePart, [&](const SegmentVariety& variety) {
        // An entry for which note_part gives null draws nothing, and the walk moves on to the next
        // entry.
        if (const NotePart<Scope>* part = note_part(parts, variety.part)) edit_note_part(scope, *part, ui);
    });
}

void edit_scope(Scope& scope, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    const std::string title = display_title(scope.title, DEFAULT_SCOPE_TITLE);
    section_block(
        "collapsing_header_scope", true, [&] { show_scope_header(title, scope.visible); },
        [&] { show_scope_body(scope, ui, edit_section_titles, level); });
}

void preview_scope(const Scope& scope, const SectionUi& ui, std::uint64_t level) {
    if (!scope.visible) return;
    preview_heading(display_title(scope.title, DEFAULT_SCOPE_TITLE));
    walk_index(scope.index_list, level, VarietyKind::ScopePart, [&](const SegmentVariety& variety) {
        // The member pointer in the table row picks the list, so the preview reads exactly the
        // list the editor edits for that part.
        if (const NotePart<Scope>* part = note_part(parts, variety.part)) preview_notes(scope.*(part->list), ui);
    });
}

}  // namespace tessarel
