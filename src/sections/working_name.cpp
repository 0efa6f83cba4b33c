/*
 * Draws the working-name section in two forms. The editor is a collapsible block whose header row
 * is bound to the section's tick. Its body holds the title field, the alternative-title note list
 * and an add-note button. The preview shows the title as a heading, followed by its notes.
 */
#include "sections/working_name.h"

#include "sections/header_rows.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "glyph_atlas/fonts.h"
#include "ui/widgets.h"

namespace tessarel {

void show_working_name_field(std::string& title) {
    text_field("working_name", title, "Give this project a descriptive working name", FieldWidth::Fill);
}

void show_alternative_titles_label() { label("Alternative title versions:"); }

void show_working_name_body(ProjectTitle& working_name, const SectionUi& ui) {
    label("Working name:");
    show_working_name_field(working_name.title);
    space(10.0f);
    show_alternative_titles_label();
    // Notes are edited in place, and the button below appends to the same list, so a new note
    // shows up in this editor on the next frame.
    edit_note_list(working_name.notes, "notes", ui);
    add_note_button(working_name.notes, add_note_text_d);
}

void edit_working_name(ProjectTitle& working_name, const SectionUi& ui) {
    // The block sits at the very top of the editor: no space above it.
    section_block(
        "collapsing_header_project_name", false, [&] { show_working_name_header(working_name.visible); },
        [&] { show_working_name_body(working_name, ui); });
}

void preview_working_name(const ProjectTitle& working_name, const SectionUi& ui) {
    // A hidden section leaves the preview empty, notes included.
    if (!working_name.visible) return;
    styled_label(working_name.title, FontRole::Heading, true);
    preview_notes_close(working_name.notes, ui);
}

}  // namespace tessarel
