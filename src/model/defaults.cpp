/*
 * Builds the fresh project and each section's fresh record: a title from the header's constants
 * and an index list of segments, each naming a part and the lowest view level at which it shows.
 * The timeline also gets a start date from the local clock. default_project puts the section
 * builders together and sets the view level to 1, so at first only tier-1 entries pass
 * segment_shown. Each overload without a zone calls its zoned form with TimeZone::machine(), so
 * tests can pass a fixed zone instead.
 */
#include "model/defaults.h"

namespace tessarel {

namespace {

// Copies the view into an owned string, because the records own all their texts.
std::string text(std::string_view s) { return std::string(s); }

// Takes the tier first, although Segment stores the variety first, so the brace initializer swaps
// the arguments.
Segment entry(std::uint64_t tier, SegmentVariety variety) { return Segment{variety, tier}; }

}  // namespace

// Only section varieties 0..12 have a fallback; WorkingName (13), the part kinds 14..20 and any
// value outside the enumeration fall to the empty default.
std::string_view default_section_title(VarietyKind kind) {
    switch (kind) {
        case VarietyKind::Attachments:
            return DEFAULT_ATTACHMENTS_TITLE;
        case VarietyKind::Budget:
            return DEFAULT_BUDGET_TITLE;
        case VarietyKind::Funding:
            return DEFAULT_FUNDING_TITLE;
        case VarietyKind::Idea:
            return DEFAULT_IDEA_TITLE;
        case VarietyKind::Literature:
            return DEFAULT_LITERATURE_TITLE;
        case VarietyKind::Methodology:
            return DEFAULT_METHODOLOGY_TITLE;
        case VarietyKind::Outcomes:
            return DEFAULT_OUTCOMES_TITLE;
        case VarietyKind::PrelimResults:
            return DEFAULT_PRELIM_RESULTS_TITLE;
        case VarietyKind::Resources:
            return DEFAULT_RESOURCES_TITLE;
        case VarietyKind::Scope:
            return DEFAULT_SCOPE_TITLE;
        case VarietyKind::Scripting:
            return DEFAULT_SCRIPTING_TITLE;
        case VarietyKind::Team:
            return DEFAULT_TEAM_TITLE;
        case VarietyKind::Timeline:
            return DEFAULT_TIMELINE_TITLE;
        default:
            return {};
    }
}

// The date fields come from the moment's own offset through local_fields. The moment is stored as
// it is, so the date carries the current time of day; at 23:30 local time it holds today's date
// with 23:30, not 00:01:01.
Date today_ymd(const TimeZone& zone) {
    const LocalMoment now = now_local(zone);
    const LocalDateTime local = local_fields(now);
    return Date{local.year, local.month, local.day, now};
}

Date today_ymd() { return today_ymd(TimeZone::machine()); }

Team default_team() {
    Team team;
    team.title = text(DEFAULT_TEAM_TITLE);
    // List order is display order. With tiers 2 and 3, none of these parts shows at the project's
    // starting view level of 1.
    team.index_list = {
        entry(2, SegmentVariety::team(TeamPart::ProjectTeam)),
        entry(2, SegmentVariety::team(TeamPart::ProjectLeader)),
        entry(2, SegmentVariety::team(TeamPart::IndustrialPartners)),
        entry(2, SegmentVariety::team(TeamPart::Cooperation)),
        entry(3, SegmentVariety::team(TeamPart::Participants)),
    };
    return team;
}

Scope default_scope() {
    Scope scope;
    scope.title = text(DEFAULT_SCOPE_TITLE);
    scope.index_list = {
        entry(2, SegmentVariety::scope(ScopePart::PartnerTasks)),
        entry(3, SegmentVariety::scope(ScopePart::Objectives)),
        entry(3, SegmentVariety::scope(ScopePart::Activities)),
        entry(3, SegmentVariety::scope(ScopePart::WorkPlan)),
        entry(3, SegmentVariety::scope(ScopePart::Tasks)),
    };
    return scope;
}

Idea default_idea() {
    Idea idea;
    idea.title = text(DEFAULT_IDEA_TITLE);
    // Introduction, main idea and key references show from level 1; abstract and short description
    // wait for level 3.
    idea.index_list = {
        entry(1, SegmentVariety::idea(IdeaPart::Introduction)),
        entry(1, SegmentVariety::idea(IdeaPart::MainIdea)),
        entry(3, SegmentVariety::idea(IdeaPart::Abstract)),
        entry(3, SegmentVariety::idea(IdeaPart::ShortDescription)),
        entry(1, SegmentVariety::idea(IdeaPart::KeyReferences)),
    };
    // The key references are a nested References record, so their title is set here rather than by
    // an index entry.
    idea.key_references.title = text(DEFAULT_KEY_REFERENCES_TITLE);
    return idea;
}

Outcomes default_outcomes() {
    Outcomes outcomes;
    outcomes.title = text(DEFAULT_OUTCOMES_TITLE);
    // Results and impact show from level 1; dissemination shows only from level 4.
    outcomes.index_list = {
        entry(1, SegmentVariety::outcomes(OutcomesPart::Results)),
        entry(1, SegmentVariety::outcomes(OutcomesPart::Impact)),
        entry(4, SegmentVariety::outcomes(OutcomesPart::Dissemination)),
    };
    return outcomes;
}

Timeline default_timeline(const TimeZone& zone) {
    Timeline timeline;
    timeline.title = text(DEFAULT_TIMELINE_TITLE);
    timeline.index_list = {
        entry(1, SegmentVariety::timeline(TimelinePart::Schedule)),
        entry(4, SegmentVariety::timeline(TimelinePart::Milestones)),
    };
    // Reads the clock in the given zone, so two calls at different times give different starts.
    timeline.start = today_ymd(zone);
    timeline.duration = 0.0f;
    return timeline;
}

Timeline default_timeline() { return default_timeline(TimeZone::machine()); }

Budget default_budget() {
    Budget budget;
    budget.title = text(DEFAULT_BUDGET_TITLE);
    budget.index_list = {
        entry(4, SegmentVariety::budget(BudgetPart::Personnel)),
        entry(4, SegmentVariety::budget(BudgetPart::Facilities)),
        entry(4, SegmentVariety::budget(BudgetPart::Materials)),
        entry(4, SegmentVariety::budget(BudgetPart::Workshops)),
        entry(4, SegmentVariety::budget(BudgetPart::Overheads)),
        entry(4, SegmentVariety::budget(BudgetPart::Miscellaneous)),
    };
    return budget;
}

// All five participant parts share tier 3, so a participant's details show together once the view
// level reaches 3.
std::vector<Segment> default_participant_index_list() {
    return {
        entry(3, SegmentVariety::participant(ParticipantPart::Contribution)),
        entry(3, SegmentVariety::participant(ParticipantPart::Team)),
        entry(3, SegmentVariety::participant(ParticipantPart::Cv)),
        entry(3, SegmentVariety::participant(ParticipantPart::Resources)),
        entry(3, SegmentVariety::participant(ParticipantPart::Budget)),
    };
}

Project default_project(const TimeZone& zone) {
    Project project;
    project.resolution = 1;
    // WorkingName, Idea, Funding and Timeline have tier 1 and are the only sections shown at the
    // starting level. Attachments' tier of 999 hides them until the view level reaches 999.
    project.index_list = {
        entry(1, SegmentVariety::section(VarietyKind::WorkingName)),
        entry(1, SegmentVariety::section(VarietyKind::Idea)),
        entry(1, SegmentVariety::section(VarietyKind::Funding)),
        entry(2, SegmentVariety::section(VarietyKind::Scope)),
        entry(1, SegmentVariety::section(VarietyKind::Timeline)),
        entry(2, SegmentVariety::section(VarietyKind::Scripting)),
        entry(2, SegmentVariety::section(VarietyKind::Team)),
        entry(4, SegmentVariety::section(VarietyKind::PrelimResults)),
        entry(4, SegmentVariety::section(VarietyKind::Methodology)),
        entry(4, SegmentVariety::section(VarietyKind::Outcomes)),
        entry(4, SegmentVariety::section(VarietyKind::Literature)),
        entry(4, SegmentVariety::section(VarietyKind::Resources)),
        entry(4, SegmentVariety::section(VarietyKind::Budget)),
        entry(999, SegmentVariety::section(VarietyKind::Attachments)),
    };
    // Sections without a builder of their own get only their title; their notes and lists stay
    // empty.
    project.attachments.title = text(DEFAULT_ATTACHMENTS_TITLE);
    project.budget = default_budget();
    project.funding.title = text(DEFAULT_FUNDING_TITLE);
    project.idea = default_idea();
    project.literature.title = text(DEFAULT_LITERATURE_TITLE);
    project.methodology.title = text(DEFAULT_METHODOLOGY_TITLE);
    project.outcomes = default_outcomes();
    project.prelim_results.title = text(DEFAULT_PRELIM_RESULTS_TITLE);
    project.resources.title = text(DEFAULT_RESOURCES_TITLE);
    project.scope = default_scope();
    project.scripting.title = text(DEFAULT_SCRIPTING_TITLE);
    project.scripting.choice = ScriptingChoice::Myself;
    project.team = default_team();
    // The timeline is the only part that needs the zone, so the zone given to default_project
    // reaches only this call.
    project.timeline = default_timeline(zone);
    return project;
}

Project default_project() { return default_project(TimeZone::machine()); }

}  // namespace tessarel
