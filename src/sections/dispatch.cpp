/*
 * Draws the editor column and the preview column by walking the project's index list.
 * walk_sections skips entries the resolution hides and opens a repeat scope for each shown entry.
 * A lambda then sends the entry's kind to that section's editor or preview, with the section's
 * data taken from the project. Both columns use the same walk, so they list sections in the same
 * order with the same identifier scopes. They differ in which LayoutMemory their SectionUi points
 * to. A kind with no case in the switch draws nothing.
 */
#include "sections/dispatch.h"

#include "sections/budget.h"
#include "sections/funding.h"
#include "sections/idea.h"
#include "sections/index_walk.h"
#include "sections/literature.h"
#include "sections/methodology.h"
#include "sections/outcomes.h"
#include "sections/prelim_results.h"
#include "sections/resources.h"
#include "sections/scope.h"
#include "sections/scripting.h"
#include "sections/section_ui.h"
#include "sections/team.h"
#include "sections/timeline.h"
#include "sections/working_name.h"
#include "ui/widgets.h"

namespace tessarel {

namespace {

// Each editor gets the project's own member, so its edits land in the project directly. flag is
// the edit-titles setting, passed to every editor except the working name. level goes only to the
// editors whose signatures take one.
void edit_section(Project& project, VarietyKind kind, const SectionUi& ui, bool flag) {
    // The project's resolution, read once and passed on as level.
    const std::uint64_t level = project.resolution;
    switch (kind) {
        case VarietyKind::Budget:
            edit_budget(project.budget, ui, flag, level);
            break;
        case VarietyKind::Funding:
            edit_funding(project.funding, ui, flag);
            break;
        case VarietyKind::Idea:
            edit_idea(project.idea, ui, flag, level);
            break;
        case VarietyKind::Literature:
            edit_literature(project.literature, ui, flag);
            break;
        case VarietyKind::Methodology:
            edit_methodology(project.methodology, ui, flag);
            break;
        case VarietyKind::Outcomes:
            edit_outcomes(project.outcomes, ui, flag, level);
            break;
        case VarietyKind::PrelimResults:
            edit_prelim_results(project.prelim_results, ui, flag);
            break;
        case VarietyKind::Resources:
            edit_resources(project.resources, ui, flag);
            break;
        case VarietyKind::Scope:
            edit_scope(project.scope, ui, flag, level);
            break;
        case VarietyKind::Scripting:
            edit_scripting(project.scripting, ui, flag);
            break;
        case VarietyKind::Team:
            edit_team(project.team, ui, flag, level);
            break;
        case VarietyKind::Timeline:
            edit_timeline(project.timeline, ui, flag, level);
            break;
        case VarietyKind::WorkingName:
            edit_working_name(project.working_name, ui);
            break;
        default:
            break;  // attachments, inert and part entries draw nothing here
    }
}

// The same dispatch as edit_section, read-only and without the title flag. A kind left out of only
// one of the two switches would be editable but absent from the preview, or the other way round.
void preview_section(const Project& project, VarietyKind kind, const SectionUi& ui) {
    const std::uint64_t level = project.resolution;
    switch (kind) {
        case VarietyKind::Budget:
            preview_budget(project.budget, ui, level);
            break;
        case VarietyKind::Funding:
            preview_funding(project.funding, ui);
            break;
        case VarietyKind::Idea:
            preview_idea(project.idea, ui, level);
            break;
        case VarietyKind::Literature:
            preview_literature(project.literature, ui);
            break;
        case VarietyKind::Methodology:
            preview_methodology(project.methodology, ui);
            break;
        case VarietyKind::Outcomes:
            preview_outcomes(project.outcomes, ui, level);
            break;
        case VarietyKind::PrelimResults:
            preview_prelim_results(project.prelim_results, ui);
            break;
        case VarietyKind::Resources:
            preview_resources(project.resources, ui);
            break;
        case VarietyKind::Scope:
            preview_scope(project.scope, ui, level);
            break;
        case VarietyKind::Scripting:
            preview_scripting(project.scripting, ui);
            break;
        case VarietyKind::Team:
            preview_team(project.team, ui, level);
            break;
        case VarietyKind::Timeline:
            preview_timeline(project.timeline, ui, level);
            break;
        case VarietyKind::WorkingName:
            preview_working_name(project.working_name, ui);
            break;
        default:
            break;
    }
}

// Every shown entry, in list order, each in its occurrence's scope.
template <class Draw>
void walk_sections(const Project& project, Draw&& draw) {
    // Keyed by the variety's index. A second entry with the same variety gets PushID of its
    // occurrence count, so its widgets' identifiers differ from the first's. An index at or past
    // VARIETY_COUNT shares the last slot, because enter clamps it.
    RepeatScopes<VARIETY_COUNT> repeats;
    for (const Segment& entry : project.index_list) {
        // Hidden entries are skipped before enter, so they do not count toward the occurrence
        // number of a later repeat.
        if (!segment_shown(entry, project.resolution)) continue;
        repeats.enter(entry.variety.index());
        draw(entry.variety.kind);
        // Each enter is matched by a leave, which keeps PushID and PopID balanced across the walk.
        repeats.leave();
    }
}

}  // namespace

// The SectionUi points at the app's own LayoutMemory, so entry heights measured while editing are
// kept in the app from one frame to the next.
void edit_sections_by_index(EditorApp& app, const PlatformServices& services) {
    SectionUi ui = section_ui(services);
    ui.layouts = &app.layouts;
    // walk_sections only reads the project. The edit goes through app.project, which the lambda
    // captures by reference.
    walk_sections(app.project, [&](VarietyKind kind) { edit_section(app.project, kind, ui, app.edit_section_titles); });
}

// The caller supplies layouts here, so preview heights are stored apart from the editor's.
void preview_sections_by_index(const EditorApp& app, const PlatformServices& services, LayoutMemory& layouts) {
    // The record line is drawn only when it is non-empty.
    if (!app.project.record.empty()) grey_label(app.project.record);
    SectionUi ui = section_ui(services);
    ui.layouts = &layouts;
    walk_sections(app.project, [&](VarietyKind kind) { preview_section(app.project, kind, ui); });
}

}  // namespace tessarel
