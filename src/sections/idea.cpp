#include "sections/idea.h"

#include "model/defaults.h"
#include "sections/header_rows.h"
#include "sections/index_walk.h"
#include "sections/key_references.h"
#include "sections/note_list.h"
#include "sections/preview_shape.h"
#include "sections/section_block.h"
#include "ui/widgets.h"

#include <imgui.h>

namespace tessarel {

namespace {

// The note list an `IdeaPart` names, or null for the key references and for
// values no part has.
template <class IdeaRecord>
auto* idea_notes(IdeaRecord& idea, IdeaPart part) {
    using List = decltype(&idea.abstract);
    switch (part) {
        case IdeaPart::Abstract:
            return &idea.abstract;
        case IdeaPart::MainIdea:
            return &idea.main_idea;
        case IdeaPart::Introduction:
            return &idea.introduction;
        case IdeaPart::ShortDescription:
            return &idea.short_description;
        case IdeaPart::KeyReferences:
            break;
    }
    return List{nullptr};
}

void show_notes_part(Notes& notes, IdeaPart part) {
    space(10.0f);
    switch (part) {
        case IdeaPart::Abstract:
            label("Abstract:");
            break;
        case IdeaPart::MainIdea:
            show_main_idea_label();
            break;
        case IdeaPart::Introduction:
            label("Introduction – what is the problem to be solved:");
            break;
        case IdeaPart::ShortDescription:
            label("Short description of the project (general information about the project):");
            break;
        case IdeaPart::KeyReferences:
            break;
    }
    edit_note_list(notes);
    add_note_button(notes, part == IdeaPart::Introduction ? add_note_text_c : add_note_text_a);
}

}  // namespace

void show_main_idea_label() {
    info_label("Main idea of the project, research hypothesis:",
               "Briefly describe your vision of the project in clear and natural form.\n\nKeep it simple and "
               "straightforward—this is your chance to convey what you're excited about!");
}

void show_idea_body(Idea& idea, SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    if (edit_section_titles) show_rename_row(idea.title);
    walk_index(idea.index_list, level, VarietyKind::IdeaPart, [&](const SegmentVariety& variety) {
        const IdeaPart part = variety.idea_part();
        if (part == IdeaPart::KeyReferences)
            edit_key_references(idea.key_references, ui, edit_section_titles);
        else if (Notes* notes = idea_notes(idea, part))
            show_notes_part(*notes, part);
    });
}

void edit_idea(Idea& idea, SectionUi& ui, bool edit_section_titles, std::uint64_t level) {
    const std::string title = display_title(idea.title, DEFAULT_IDEA_TITLE);
    section_block(
        "collapsing_header_idea", true, [&] { show_idea_header(title, idea.visible); },
        [&] { show_idea_body(idea, ui, edit_section_titles, level); });
}

void preview_idea(const Idea& idea, const SectionUi& ui, std::uint64_t level) {
    if (!idea.visible) return;
    preview_heading(display_title(idea.title, DEFAULT_IDEA_TITLE));
    walk_index(idea.index_list, level, VarietyKind::IdeaPart, [&](const SegmentVariety& variety) {
        const IdeaPart part = variety.idea_part();
        if (part == IdeaPart::KeyReferences)
            preview_key_references(idea.key_references, ui);
        else if (const Notes* notes = idea_notes(idea, part))
            preview_notes(*notes, ui);
    });
}

}  // namespace tessarel
