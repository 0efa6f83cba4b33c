/*
 * Edits and previews the idea section by walking the section's own index list. Each shown IdeaPart
 * entry is either the key-references block or one of the note lists described in the parts table.
 * The editor and the preview share the walk and the table, so both show the parts in index order.
 * walk_index gives each repeated part its own identifier scope. The label functions draw the
 * heading above each note list.
 */
#include "sections/idea.h"

#include "model/defaults.h"
#include "sections/header_rows.h"
#include "sections/index_walk.h"
#include "sections/key_references.h"
#include "sections/note_list.h"
#include "sections/note_parts.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <imgui.h>

#include <array>

namespace tessarel {

namespace {

// Headings above the note lists; main idea has its own labelled info text, declared in the header.
void show_abstract_label() { label("Abstract:"); }
void show_introduction_label() { label("Introduction – what is the problem to be solved:"); }
void show_short_description_label() {
    label("Short description of the project (general information about the project):");
}

// By `IdeaPart` value. The key references are the one part that is no note
// list: a block of their own.
constexpr std::array<NotePart<Idea>, IDEA_PART_COUNT> parts{{
    {&Idea::abstract, "abstract", show_abstract_label, add_note_text_a},
    {&Idea::main_idea, "main_idea", show_main_idea_label, add_note_text_a},
    {nullptr, nullptr, nullptr, nullptr},  // `KeyReferences`
    {&Idea::introduction, "introduction", show_introduction_label, add_note_text_c},
    {&Idea::short_description, "short_description", show_short_description_label, add_note_text_a},
}};

// Tested before note_part in both walks, so the key references always go to their own block and
// not to the table's empty slot.
bool is_key_references(const SegmentVariety& variety) { return variety.idea_part() == IdeaPart::KeyReferences; }

}  // namespace

void show_main_idea_label() {
    info_label("Main idea of the project, research hypothesis:",
               "Briefly describe your vision of the project in clear and natural form.\n\nKeep it simple and "
               "straightforward—this is your chance to convey what you're excited about!");
}

// The rename row comes first; after that, parts appear in the order the index list gives at this
// level.
void show_idea_body(Idea& idea, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    if (edit_section_titles) show_rename_row(idea.title);
    // walk_index passes only entries of kind IdeaPart that the level shows.
    walk_index(idea.index_list, level, VarietyKind::IdeaPart, [&](const SegmentVariety& variety) {
        if (is_key_references(variety))
            edit_key_references(idea.key_references, ui, edit_section_titles);
        else if (const NotePart<Idea>* part = note_part(parts, variety.part))
            edit_note_part(idea, *part, ui);
    });
}

void edit_idea(Idea& idea, const SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    const std::string title = display_title(idea.title, DEFAULT_IDEA_TITLE);
    section_block(
        "collapsing_header_idea", true, [&] { show_idea_header(title, idea.visible); },
        [&] { show_idea_body(idea, ui, edit_section_titles, level); });
}

// A hidden idea section returns before its heading.
void preview_idea(const Idea& idea, const SectionUi& ui, std::uint64_t level) {
    if (!idea.visible) return;
    preview_heading(display_title(idea.title, DEFAULT_IDEA_TITLE));
    // The same walk as the editor's, so previewed parts follow the editor's order. A note part
    // previews the member that its table entry points to.
    walk_index(idea.index_list, level, VarietyKind::IdeaPart, [&](const SegmentVariety& variety) {
        if (is_key_references(variety))
            preview_key_references(idea.key_references, ui);
        else if (const NotePart<Idea>* part = note_part(parts, variety.part))
            preview_notes(idea.*(part->list), ui);
    });
}

}  // namespace tessarel
