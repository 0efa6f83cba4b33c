#pragma once
// The in-memory project: plain value records that own all their texts and lists.
// Items are addressed by their position in their list; copying copies everything but
// the run-time identities of notes, items and projects (model/run_id.h).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/clock.h"
#include "model/run_id.h"

namespace tessarel {

// ---------------------------------------------------------------------------
// Index entries

// The variant index of a `SegmentVariety`, as stored (0..20).
enum class VarietyKind : std::uint32_t {
    Attachments = 0,
    Budget = 1,
    Funding = 2,
    Idea = 3,
    Literature = 4,
    Methodology = 5,
    Outcomes = 6,
    PrelimResults = 7,
    Resources = 8,
    Scope = 9,
    Scripting = 10,
    Team = 11,
    Timeline = 12,
    WorkingName = 13,
    Inert = 14,  // names nothing; every walker skips it
    BudgetPart = 15,
    IdeaPart = 16,
    OutcomesPart = 17,
    ScopePart = 18,
    TeamPart = 19,
    TimelinePart = 20,
};
inline constexpr std::uint32_t VARIETY_COUNT = 21;

enum class BudgetPart : std::uint32_t {
    Facilities = 0,
    Materials = 1,
    Miscellaneous = 2,
    Overheads = 3,
    Personnel = 4,
    Workshops = 5,
};
inline constexpr std::uint32_t BUDGET_PART_COUNT = 6;

enum class IdeaPart : std::uint32_t {
    Abstract = 0,
    MainIdea = 1,
    KeyReferences = 2,
    Introduction = 3,
    ShortDescription = 4,
};
inline constexpr std::uint32_t IDEA_PART_COUNT = 5;

enum class OutcomesPart : std::uint32_t {
    Results = 0,
    Impact = 1,
    Dissemination = 2,
};
inline constexpr std::uint32_t OUTCOMES_PART_COUNT = 3;

enum class ScopePart : std::uint32_t {
    Activities = 0,
    Objectives = 1,
    PartnerTasks = 2,
    Tasks = 3,
    WorkPlan = 4,
};
inline constexpr std::uint32_t SCOPE_PART_COUNT = 5;

enum class TeamPart : std::uint32_t {
    IndustrialPartners = 0,
    Participants = 1,
    ProjectLeader = 2,
    Cooperation = 3,
    ProjectTeam = 4,
    Participant = 5,  // carries a `ParticipantPart`
};
inline constexpr std::uint32_t TEAM_PART_COUNT = 6;

enum class ParticipantPart : std::uint32_t {
    Budget = 0,
    Contribution = 1,
    Cv = 2,
    Resources = 3,
    Team = 4,
};
inline constexpr std::uint32_t PARTICIPANT_PART_COUNT = 5;

enum class TimelinePart : std::uint32_t {
    Milestones = 0,
    Schedule = 1,
};
inline constexpr std::uint32_t TIMELINE_PART_COUNT = 2;

// A tagged value: `kind` is the variant index; `part` holds the part enumeration's value
// for kinds BudgetPart..TimelinePart (0 otherwise); `participant_part` holds the
// `ParticipantPart` when kind is TeamPart and part is TeamPart::Participant (0 otherwise).
// Build values with the factories so unused payload fields stay 0 and equality is exact.
struct SegmentVariety {
    VarietyKind kind = VarietyKind::Inert;
    std::uint32_t part = 0;
    std::uint32_t participant_part = 0;

    static constexpr SegmentVariety section(VarietyKind k) { return {k, 0, 0}; }
    static constexpr SegmentVariety inert() { return {VarietyKind::Inert, 0, 0}; }
    static constexpr SegmentVariety budget(BudgetPart p) {
        return {VarietyKind::BudgetPart, static_cast<std::uint32_t>(p), 0};
    }
    static constexpr SegmentVariety idea(IdeaPart p) {
        return {VarietyKind::IdeaPart, static_cast<std::uint32_t>(p), 0};
    }
    static constexpr SegmentVariety outcomes(OutcomesPart p) {
        return {VarietyKind::OutcomesPart, static_cast<std::uint32_t>(p), 0};
    }
    static constexpr SegmentVariety scope(ScopePart p) {
        return {VarietyKind::ScopePart, static_cast<std::uint32_t>(p), 0};
    }
    static constexpr SegmentVariety team(TeamPart p) {  // p other than Participant
        return {VarietyKind::TeamPart, static_cast<std::uint32_t>(p), 0};
    }
    static constexpr SegmentVariety participant(ParticipantPart p) {
        return {VarietyKind::TeamPart, static_cast<std::uint32_t>(TeamPart::Participant),
                static_cast<std::uint32_t>(p)};
    }
    static constexpr SegmentVariety timeline(TimelinePart p) {
        return {VarietyKind::TimelinePart, static_cast<std::uint32_t>(p), 0};
    }

    constexpr std::uint32_t index() const { return static_cast<std::uint32_t>(kind); }
    // A section variety (0..13): names one of the project's sections.
    constexpr bool is_section() const { return index() <= 13; }

    // The typed payload; meaningful only when `kind` matches.
    constexpr BudgetPart budget_part() const { return static_cast<BudgetPart>(part); }
    constexpr IdeaPart idea_part() const { return static_cast<IdeaPart>(part); }
    constexpr OutcomesPart outcomes_part() const { return static_cast<OutcomesPart>(part); }
    constexpr ScopePart scope_part() const { return static_cast<ScopePart>(part); }
    constexpr TeamPart team_part() const { return static_cast<TeamPart>(part); }
    constexpr ParticipantPart participant_part_value() const { return static_cast<ParticipantPart>(participant_part); }
    constexpr TimelinePart timeline_part() const { return static_cast<TimelinePart>(part); }

    friend constexpr bool operator==(const SegmentVariety&, const SegmentVariety&) = default;
};

struct Segment {
    SegmentVariety variety;
    std::uint64_t tier = 0;  // the lowest view level at which the entry is shown

    friend bool operator==(const Segment&, const Segment&) = default;
};

// The visibility rule of every index-list walker: shown when tier <= the view level.
constexpr bool segment_shown(const Segment& segment, std::uint64_t resolution) { return segment.tier <= resolution; }

// ---------------------------------------------------------------------------
// Small values

enum class ScriptingChoice : std::uint32_t {
    Myself = 0,
    Jointly = 1,
    AnotherPerson = 2,
};
inline constexpr std::uint32_t SCRIPTING_CHOICE_COUNT = 3;

struct Date {
    std::int32_t year = 0;
    std::uint32_t month = 0;
    std::uint32_t day = 0;
    // As a rule 00:01:01 local time of year-month-day; a date made for today carries the
    // current local time until its moment is rebuilt.
    LocalMoment moment;

    friend bool operator==(const Date&, const Date&) = default;
};

struct Note {
    std::string note;
    std::string hint;  // shown in the empty text field; never saved
    bool visible = false;

    RunId id;  // for the run only; never saved

    friend bool operator==(const Note&, const Note&) = default;
};

using Notes = std::vector<Note>;
using Owner = std::pair<std::string, std::string>;

// ---------------------------------------------------------------------------
// Items

struct Programme {
    std::string title;
    std::string hyperlink;
    Date deadline;
    Notes annotation;
    bool visible = false;

    RunId id;  // for the run only; never saved

    friend bool operator==(const Programme&, const Programme&) = default;
};

struct Participant {
    std::vector<Segment> index_list;  // TeamPart::Participant entries
    std::string name;
    std::string role;
    std::string affiliation;
    std::string hyperlink;
    std::string country;
    std::string expertise;
    Notes contribution;
    Notes team;
    Notes cv;
    Notes resources;
    Notes budget;
    bool visible = false;

    RunId id;  // for the run only; never saved

    friend bool operator==(const Participant&, const Participant&) = default;
};

struct Reference {
    std::string title;
    std::string hyperlink;
    Notes source_details;
    bool visible = false;

    RunId id;  // for the run only; never saved

    friend bool operator==(const Reference&, const Reference&) = default;
};

struct References {
    std::string title;
    std::vector<Reference> references;
    bool visible = false;

    friend bool operator==(const References&, const References&) = default;
};

// ---------------------------------------------------------------------------
// Sections

struct Attachments {
    std::string title;
    Notes notes_1;
    Notes notes_2;
    Notes notes_3;
    bool visible = false;

    friend bool operator==(const Attachments&, const Attachments&) = default;
};

struct Budget {
    std::string title;
    std::vector<Segment> index_list;  // BudgetPart entries
    Notes personnel;
    Notes facilities;
    Notes materials;
    Notes workshops;
    Notes overheads;
    Notes miscellaneous;
    bool visible = false;

    friend bool operator==(const Budget&, const Budget&) = default;
};

struct FundingOptions {
    std::string title;
    std::vector<Programme> programmes;
    bool visible = false;

    friend bool operator==(const FundingOptions&, const FundingOptions&) = default;
};

struct Idea {
    std::string title;
    std::vector<Segment> index_list;  // IdeaPart entries
    Notes introduction;
    Notes main_idea;
    Notes abstract;
    Notes short_description;
    References key_references;
    bool visible = false;

    friend bool operator==(const Idea&, const Idea&) = default;
};

struct Literature {
    std::string title;
    Notes notes;
    std::vector<Reference> references;
    bool visible = false;

    friend bool operator==(const Literature&, const Literature&) = default;
};

struct Methodology {
    std::string title;
    Notes notes;
    bool visible = false;

    friend bool operator==(const Methodology&, const Methodology&) = default;
};

struct Outcomes {
    std::string title;
    std::vector<Segment> index_list;  // OutcomesPart entries
    Notes results;
    Notes impact;
    Notes dissemination;
    bool visible = false;

    friend bool operator==(const Outcomes&, const Outcomes&) = default;
};

struct PrelimResults {
    std::string title;
    Notes notes;
    bool visible = false;

    friend bool operator==(const PrelimResults&, const PrelimResults&) = default;
};

struct Resources {
    std::string title;
    Notes existing;
    Notes additional;
    bool visible = false;

    friend bool operator==(const Resources&, const Resources&) = default;
};

struct Scope {
    std::string title;
    std::vector<Segment> index_list;  // ScopePart entries
    Notes partner_tasks;
    Notes objectives;
    Notes activities;
    Notes work_plan;
    Notes tasks;
    bool visible = false;

    friend bool operator==(const Scope&, const Scope&) = default;
};

struct Scripting {
    std::string title;
    ScriptingChoice choice = ScriptingChoice::Myself;
    Notes notes;
    bool visible = false;

    friend bool operator==(const Scripting&, const Scripting&) = default;
};

struct Team {
    std::string title;
    std::vector<Segment> index_list;  // TeamPart entries 0..4
    Notes project_team;
    Notes project_leader;
    Notes industrial_partners;
    Notes cooperation;
    std::vector<Participant> participants;
    bool visible = false;

    friend bool operator==(const Team&, const Team&) = default;
};

struct Timeline {
    std::string title;
    std::vector<Segment> index_list;  // TimelinePart entries
    Date start;
    float duration = 0.0f;  // years
    Notes milestones;
    bool visible = false;

    friend bool operator==(const Timeline&, const Timeline&) = default;
};

struct ProjectTitle {
    std::string title;  // the working name itself; no fallback
    Notes notes;        // alternative title versions
    bool visible = false;

    friend bool operator==(const ProjectTitle&, const ProjectTitle&) = default;
};

// ---------------------------------------------------------------------------

struct Project {
    std::string record;  // the snapshot name
    Owner owner;
    std::uint64_t resolution = 1;  // the view level
    std::vector<Segment> index_list;
    Attachments attachments;
    Budget budget;
    FundingOptions funding;
    Idea idea;
    Literature literature;
    Methodology methodology;
    Outcomes outcomes;
    PrelimResults prelim_results;
    Resources resources;
    Scope scope;
    Scripting scripting;
    Team team;
    Timeline timeline;
    ProjectTitle working_name;

    RunId id;  // for the run only; never saved

    friend bool operator==(const Project&, const Project&) = default;
};

}  // namespace tessarel
