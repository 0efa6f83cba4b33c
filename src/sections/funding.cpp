/*
 * Edits and previews the funding section: a list of programmes, each with a tick, a name,
 * annotation notes, a link and an application deadline. edit_funding puts a header (whose "+" adds
 * a programme) and a body into a section block. The body gives the programmes to edit_item_list
 * with this file's row, body and layout-key functions, so an unchanged entry can stand as its
 * remembered height. The deadline row keeps the stored year, month and day, and rebuilds the
 * derived moment from them whenever it is drawn. The preview prints the local date of that moment.
 */
#include "sections/funding.h"

#include "model/defaults.h"
#include "sections/date_fields.h"
#include "sections/layout_memory.h"
#include "sections/header_rows.h"
#include "sections/item_list.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <imgui.h>

namespace tessarel {

namespace {

// Each help text here is passed to info_label, paired with the label it explains.
constexpr const char* funding_label_info =
    "List available funding options.\n\nAdd options by clicking on the '+' ('Add a funding program') button in the "
    "section header.";

constexpr const char* annotation_info =
    "Add a short informal annotation of the funding program.\n\n"
    "This is the place for a short, informal summary of the program — a few lines that help potential collaborators "
    "see quickly why it might suit them, their research and their own plans for the next few years.\n\n"
    "Consider this a key step: review the available information on the programs before you write, since some of them "
    "look very promising but turn out to be hard to win. When you’re unsure about anything, contact the people listed "
    "in the program documents — they’re there to answer questions that are specific to your country and "
    "institution.\n\n"
    "A clear explanation is valuable to everyone involved. For example: “A new program, launched this year”, “The "
    "continuation of a large European program started in 2022; it needs an industrial partner” or “This call fits "
    "exactly what our partners can do”. Remember that this section is only for you and all your partners, so it can "
    "stay informal and short.\n\n"
    "More notes are added with the “Add a note” button. A ticked note is included in the final document, and unticking "
    "the ☑ (checkbox) next to it hides the note again.\n\n"
    "You may keep different versions of the annotation side by side and simply tick the best one. A note is deleted "
    "for good with the 🗑 (trash) icon — remember that this cannot be undone.";

}  // namespace

void show_funding_label() {
    info_label("Short information about available funding programs, suitable Open Calls:", funding_label_info);
}

// i is the programme's position in the list. Moving up and deleting go through requests with that
// position rather than through programme itself.
void show_programme_row(Programme& programme, std::size_t i, ListRequests& requests) {
    tick_box(programme.visible);
    hover_text("Check to show the funding program.\nUncheck to hide it in the document.");
    ImGui::SameLine();
    text_field("name", programme.title, "Funding program name");
    // The first programme gets no up button, since nothing is above it.
    if (i > 0) {
        ImGui::SameLine();
        up_button(i, requests);
    }
    ImGui::SameLine();
    delete_button(i, requests, "Click to delete this option entirely. \nALERT: You cannot undo this action!");
}

void show_annotation_label() { info_label("Short annotation of the funding program:", annotation_info); }

void show_programme_link_field(std::string& hyperlink) {
    text_field("link", hyperlink, "https://example.org/open-call/guide-for-applicants", FieldWidth::Fill);
}

void show_deadline_label() { info_label("Application deadline:", "The date is in the Program guide"); }

void show_deadline_row(Date& deadline, const SectionUi& ui) {
    grid_row();
    show_deadline_label();
    // Looked up before the fields: an edit reaches the moment a frame later.
    const std::optional<LocalMoment> before = day_moment(ui.zone, deadline.year, deadline.month, deadline.day);
    grid_second_cell();
    // The bound starts at 31 and show_date_fields may lower it. A stored 2025-04-31 has no moment,
    // so it gets bound 30 and the day becomes 30. 2025-02-29 gives 28. 2024-02-29 exists and keeps
    // 29.
    std::uint32_t day_bound = 31;
    show_date_fields(deadline.year, deadline.month, deadline.day, before.has_value(), day_bound);
    // A calendar date takes its moment as looked up, even if the fields changed the date during
    // this call.
    if (before) {
        deadline.moment = *before;
        return;
    }
    // No calendar date (a day past the month's end): the day before, as the
    // fields left the date, until they have pulled the day back.
    const std::uint32_t day_before = deadline.day > 0 ? deadline.day - 1 : 0;
    // Tracing 2025-04-31: the fields pull the day to 30, so the moment is looked up for
    // 2025-04-29. A day of 1 gives day 0, which is no calendar date, so the moment falls back to
    // ui.now.
    const std::optional<LocalMoment> fallback = day_moment(ui.zone, deadline.year, deadline.month, day_before);
    deadline.moment = fallback ? *fallback : ui.now;
}

// The key covers the annotation's note count and texts plus the deadline's year, month and day.
// When the key changes, the body's remembered height is not reused.
std::uint64_t programme_layout_key(const Programme& programme) {
    LayoutKey key;
    key.add(programme.annotation);
    key.add(static_cast<std::uint64_t>(programme.deadline.year));
    key.add(static_cast<std::uint64_t>(programme.deadline.month));
    key.add(static_cast<std::uint64_t>(programme.deadline.day));
    return key.value();
}

// The grid is closed with end_grid only when begin_grid returned true.
void show_programme_body(Programme& programme, const SectionUi& ui) {
    space(10.0f);
    show_annotation_label();
    edit_note_list(programme.annotation, "annotation", ui);
    add_note_button(programme.annotation, add_note_text_a);
    space(10.0f);
    label("Link to the website with all documentation:");
    show_programme_link_field(programme.hyperlink);
    space(10.0f);
    if (begin_grid("deadline_grid")) {
        show_deadline_row(programme.deadline, ui);
        end_grid();
    }
}

// The rename row appears only while section titles are editable.
void show_funding_body(FundingOptions& funding, const SectionUi& ui, bool edit_section_titles) {
    if (edit_section_titles) show_rename_row(funding.title);
    space(10.0f);
    show_funding_label();
    // The lambda turns show_programme_body into a one-argument step by capturing ui.
    edit_item_list(
        funding.programmes, "funding_collapsing_header", show_programme_row,
        [&](Programme& programme) { show_programme_body(programme, ui); }, programme_layout_key, ui.layouts);
}

// The title is computed before the block, so the header lambda refers to a string that lives for
// the whole call.
void edit_funding(FundingOptions& funding, const SectionUi& ui, bool edit_section_titles) {
    const std::string title = display_title(funding.title, DEFAULT_FUNDING_TITLE);
    section_block(
        "collapsing_header_funding", true, [&] { show_funding_header(title, funding.visible, funding.programmes, ui); },
        [&] { show_funding_body(funding, ui, edit_section_titles); });
}

// A hidden section returns before its heading, so nothing of it is drawn.
void preview_funding(const FundingOptions& funding, const SectionUi& ui) {
    if (!funding.visible) return;
    preview_heading(display_title(funding.title, DEFAULT_FUNDING_TITLE));
    preview_items(funding.programmes, [&](const Programme& programme) {
        space(14.0f);
        preview_item_title(programme.title);
        preview_notes(programme.annotation, ui);
        space(10.0f);
        // Drawn also when empty: an empty line in the document.
        hyperlink(programme.hyperlink, programme.hyperlink, ui.services);
        space(10.0f);
        // Uses the stored moment, not the year, month and day fields, so the preview shows the
        // date the deadline row last rebuilt.
        label("Application deadline: " + date_text(programme.deadline.moment));
    });
}

}  // namespace tessarel
