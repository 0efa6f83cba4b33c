#include "sections/scope.h"

#include "model/defaults.h"
#include "sections/header_rows.h"
#include "sections/index_walk.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <array>

namespace tessarel {

namespace {

struct PartRow {
    Notes Scope::*list;
    const char* label;
};

// By `ScopePart` value.
constexpr std::array<PartRow, SCOPE_PART_COUNT> parts{{
    {&Scope::activities, "Activities – general description of the planned work:"},
    {&Scope::objectives, "Objectives:"},
    {&Scope::partner_tasks, "Tasks for the partners as suggested by the participants:"},
    {&Scope::tasks, "Tasks:"},
    {&Scope::work_plan, "Work Plan:"},
}};

const PartRow* part_row(const SegmentVariety& variety) {
    return variety.part < parts.size() ? &parts[variety.part] : nullptr;
}

}  // namespace

void show_scope_body(Scope& scope, bool edit_section_titles, std::uint64_t level) {
    if (edit_section_titles) show_rename_row(scope.title);
    walk_index(scope.index_list, level, VarietyKind::ScopePart, [&](const SegmentVariety& variety) {
        const PartRow* row = part_row(variety);
        if (!row) return;
        Notes& notes = scope.*(row->list);
        space(10.0f);
        label(row->label);
        edit_note_list(notes);
        add_note_button(notes, add_note_text_a);
    });
}

void edit_scope(Scope& scope, SectionUi&, bool edit_section_titles, std::uint64_t level) {
    const std::string title = display_title(scope.title, DEFAULT_SCOPE_TITLE);
    section_block(
        "collapsing_header_scope", true, [&] { show_scope_header(title, scope.visible); },
        [&] { show_scope_body(scope, edit_section_titles, level); });
}

void preview_scope(const Scope& scope, const SectionUi& ui, std::uint64_t level) {
    if (!scope.visible) return;
    preview_heading(display_title(scope.title, DEFAULT_SCOPE_TITLE));
    walk_index(scope.index_list, level, VarietyKind::ScopePart, [&](const SegmentVariety& variety) {
        if (const PartRow* row = part_row(variety)) preview_notes(scope.*(row->list), ui);
    });
}

}  // namespace tessarel
