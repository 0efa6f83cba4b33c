/*
 * Draws the outcomes section, whose results, impact and dissemination parts are note lists chosen
 * and ordered by the section's index list. A table indexed by OutcomesPart value ties each part to
 * its member list, identifier, label and hover text. walk_index goes over the index list at the
 * given level and calls back with varieties. note_part then turns each variety's part value into a
 * table row, or null. The editor draws each chosen part with edit_note_part, and the preview
 * prints the notes of the same lists.
 */
#include "sections/outcomes.h"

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

// By `OutcomesPart` value.
constexpr std::array<NotePart<Outcomes>, OUTCOMES_PART_COUNT> parts{{
    {&Outcomes::results, "results", show_results_label, add_note_text_a},
    {&Outcomes::impact, "impact", show_impact_label, add_note_text_a},
    {&Outcomes::dissemination, "dissemination", show_dissemination_label, add_note_text_a},
}};

}  // namespace

void show_results_label() { label("Draft expected results and outcomes of the project:"); }
void show_impact_label() { label("What is the potential impact of the project?"); }
void show_dissemination_label() { label("How the project results will be disseminated?"); }

void show_outcomes_body(Outcomes& outcomes, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    if (edit_section_titles) show_rename_row(outcomes.title);
    // A part value at or past the table's size, or one naming no list, yields null and draws
    // nothing.
    walk_index(outcomes.index_list, level, VarietyKind::OutcomesPart, [&](const SegmentVariety& variety) {
        if (const NotePart<Outcomes>* part = note_part(parts, variety.part)) edit_note_part(outcomes, *part, ui);
    });
}

void edit_outcomes(Outcomes& outcomes, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    const std::string title = display_title(outcomes.title, DEFAULT_OUTCOMES_TITLE);
    section_block(
        "collapsing_header_outcome", true, [&] { show_plain_header(title, outcomes.visible); },
        [&] { show_outcomes_body(outcomes, ui, edit_section_titles, level); });
}

void preview_outcomes(const Outcomes& outcomes, const SectionUi& ui, std::uint64_t level) {
    if (!outcomes.visible) return;
    preview_heading(display_title(outcomes.title, DEFAULT_OUTCOMES_TITLE));
    // The same walk with the same level and kind as the editor, so the preview follows the
    // editor's part order.
    walk_index(outcomes.index_list, level, VarietyKind::OutcomesPart, [&](const SegmentVariety& variety) {
        if (const NotePart<Outcomes>* part = note_part(parts, variety.part)) preview_notes(outcomes.*(part->list), ui);
    });
}

}  // namespace tessarel
