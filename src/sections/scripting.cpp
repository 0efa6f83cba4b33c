/*
 * Draws the scripting section: who will write the proposal, chosen by radio buttons, and an
 * optional list of detail notes. One table gives each choice both its radio text and the sentence
 * the preview prints, so the editor and preview agree on which choice is meant. The editor runs
 * inside section_block, and the preview skips the section while it is unticked.
 */
#include "sections/scripting.h"

#include "model/defaults.h"
#include "sections/header_rows.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <array>

namespace tessarel {

namespace {

// Pairs a choice with its two wordings: the short radio label for the editor, and the full
// sentence with a closing period for the preview.
struct ChoiceTexts {
    ScriptingChoice choice;
    const char* radio;
    const char* sentence;
};

// The table order is the order in which the radio buttons are drawn.
constexpr std::array<ChoiceTexts, 3> choices{{
    {ScriptingChoice::Myself, "I can write the Project Proposal myself", "I can write the Project Proposal myself."},
    {ScriptingChoice::Jointly, "I offer to write the Project Proposal jointly with someone else",
     "I offer to write the Project Proposal jointly with someone else."},
    {ScriptingChoice::AnotherPerson, "I suggest another person for writing the Project Proposal",
     "I suggest another person for writing the Project Proposal."},
}};

}  // namespace

void show_scripting_body(Scripting& scripting, const SectionUi& ui, bool edit_section_titles) {
    if (edit_section_titles) show_rename_row(scripting.title);
    space(10.0f);
    label("Who will write the Project Proposal?");
    for (const ChoiceTexts& option : choices)
        if (radio_button(option.radio, scripting.choice == option.choice)) scripting.choice = option.choice;
    space(10.0f);
    label("If needed, provide details, e.g. who will write and/or assist:");
    edit_note_list(scripting.notes, "notes", ui);
    add_note_button(scripting.notes, add_note_text_b);
}

void edit_scripting(Scripting& scripting, const SectionUi& ui, bool edit_section_titles) {
    const std::string title = display_title(scripting.title, DEFAULT_SCRIPTING_TITLE);
    section_block(
        "collapsing_header_scripting", true, [&] { show_scripting_header(title, scripting.visible); },
        [&] { show_scripting_body(scripting, ui, edit_section_titles); });
}

void preview_scripting(const Scripting& scripting, const SectionUi& ui) {
    if (!scripting.visible) return;
    preview_heading(display_title(scripting.title, DEFAULT_SCRIPTING_TITLE));
    // Only the row that matches the stored choice prints. A stored choice with no row prints no
    // sentence, and the notes still follow.
    for (const ChoiceTexts& option : choices) {
        if (option.choice != scripting.choice) continue;
        space(10.0f);
        label(option.sentence, true);
    }
    preview_notes(scripting.notes, ui);
}

}  // namespace tessarel
