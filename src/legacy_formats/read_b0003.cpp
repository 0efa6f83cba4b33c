/*
 * Decodes a whole "B0003" data file into a QuilVersionB0003: a tag, the project being edited, then
 * the snapshot list. Each project descends through its fourteen sections down to notes,
 * references, participants, dates and segments. Every reader shares one ByteReader and advances it
 * field by field in file order. A failure is left on the reader rather than returned, and only
 * read_quil_version_b0003 turns it into the ReadResult's error. The time zone is passed only to
 * readers that hold dates, and dates reuse the "B0002" read_date.
 */
#include "legacy_formats/read_b0003.h"

#include "legacy_formats/read_b0002.h"
#include "model/store.h"

namespace tessarel {

namespace {

// The smallest encodings of the list elements (every text and list empty, a date 20 bytes),
// which bound how many elements the bytes left can hold.
constexpr std::size_t NOTE0003_MIN_BYTES = 8 + 1;
// The 4 is the smallest stored variety, a lone index, and the 8 is the u64 tier. A variety with a
// part index is longer, so 12 bytes is the floor.
constexpr std::size_t SEGMENT0003_MIN_BYTES = 4 + 8;
// Empty title, hyperlink and source-details list at 8 bytes each, plus the 1-byte tick: 25 bytes.
constexpr std::size_t REFERENCE0003_MIN_BYTES = 8 + 8 + 8 + 1;
// Title 8, hyperlink 8, date 20, empty annotation list 8, tick 1: 45 bytes.
constexpr std::size_t PROGRAMME0003_MIN_BYTES = 8 + 8 + 20 + 8 + 1;
// Index list, six texts and five note lists at 8 bytes each, plus the tick: 8 + 48 + 40 + 1 = 97.
// There is one term per read in read_participant0003.
constexpr std::size_t PARTICIPANT0003_MIN_BYTES = 8 + 6 * 8 + 5 * 8 + 1;
// record, owner, resolution, index list; then the fourteen sections in file order.
constexpr std::size_t PROJECT_VERSION0003_MIN_BYTES =
    8 + 16 + 8 + 8 + 33 + 65 + 17 + 66 + 25 + 17 + 41 + 17 + 25 + 57 + 21 + 57 + 49 + 17;

}  // namespace

// Reads one record from the start of bytes. Nothing here checks that the record used up all of
// bytes.
ReadResult<QuilVersionB0003> read_quil_version_b0003(ByteSpan bytes, const TimeZone& zone) {
    ByteReader reader(bytes);
    QuilVersionB0003 value = read_quil_version_b0003_record(reader, zone);
    // A failure anywhere in the tree discards the partly filled value and returns the first error
    // kept by the reader.
    if (reader.failed()) return *reader.error();
    return value;
}

ReadResult<QuilVersionB0003> read_quil_version_b0003(ByteSpan bytes) {
    // Dates in programmes and the timeline then depend on the zone of the machine running the
    // read.
    return read_quil_version_b0003(bytes, TimeZone::machine());
}

QuilVersionB0003 read_quil_version_b0003_record(ByteReader& reader, const TimeZone& zone, std::size_t elements) {
    QuilVersionB0003 value;
    // The expectation text names the record only in the invalid-length message, so it must keep
    // saying 3 elements while the default count is 3.
    RecordFields fields(reader, elements, "tuple struct QuilVersionB0003 with 3 elements");
    // Each field is read only when fields.next() allows it. A field that is not read keeps the
    // member's default value.
    if (fields.next()) value.tag = reader.read_text();
    if (fields.next()) value.project = read_project_version0003(reader, zone);
    if (fields.next()) value.snapshots = read_project_version0003_list(reader, zone);
    return value;
}

ProjectVersion0003 read_project_version0003(ByteReader& reader, const TimeZone& zone, std::size_t elements) {
    ProjectVersion0003 p;
    // There are 18 fields but 19 reads at this level, because owner is a single field stored as
    // two consecutive texts, first then second.
    RecordFields fields(reader, elements, "struct ProjectVersion0003 with 18 elements");
    if (fields.next()) p.record = reader.read_text();
    if (fields.next()) {
        p.owner.first = reader.read_text();
        p.owner.second = reader.read_text();
    }
    // resolution is a raw u64, the 8 bytes counted for it in PROJECT_VERSION0003_MIN_BYTES.
    if (fields.next()) p.resolution = reader.read_u64();
    if (fields.next()) p.index_list = read_segment0003_list(reader);
    if (fields.next()) p.attachments = read_attachments0003(reader);
    if (fields.next()) p.budget = read_budget0003(reader);
    // The zone reaches only funding and timeline, the two sections that hold dates.
    if (fields.next()) p.funding = read_funding_options0003(reader, zone);
    if (fields.next()) p.idea = read_idea0003(reader);
    if (fields.next()) p.literature = read_literature0003(reader);
    if (fields.next()) p.methodology = read_methodology0003(reader);
    if (fields.next()) p.outcomes = read_outcomes0003(reader);
    if (fields.next()) p.prelim_results = read_prelim_results0003(reader);
    if (fields.next()) p.resources = read_resources0003(reader);
    if (fields.next()) p.scope = read_scope0003(reader);
    if (fields.next()) p.scripting = read_scripting0003(reader);
    if (fields.next()) p.team = read_team0003(reader);
    if (fields.next()) p.timeline = read_timeline0003(reader, zone);
    // The eighteenth field, the project title section, lands in working_name.
    if (fields.next()) p.working_name = read_project_title0003(reader);
    return p;
}

// Each snapshot takes at least 8 + 16 + 8 + 8 + 507 = 547 bytes. Example: with 2,000 bytes left,
// at most 2000 / 547 = 3 snapshots can fit.
std::vector<ProjectVersion0003> read_project_version0003_list(ByteReader& reader, const TimeZone& zone) {
    return read_list<ProjectVersion0003>(
        reader, [&zone](ByteReader& r) { return read_project_version0003(r, zone); }, PROJECT_VERSION0003_MIN_BYTES);
}

// Three note lists in turn. With each empty this is 8 + 3 * 8 + 1 = 33 bytes, the figure counted
// for this section.
Attachments0003 read_attachments0003(ByteReader& reader, std::size_t elements) {
    Attachments0003 a;
    RecordFields fields(reader, elements, "struct Attachments0003 with 5 elements");
    if (fields.next()) a.title = reader.read_text();
    if (fields.next()) a.notes_1 = read_note0003_list(reader);
    if (fields.next()) a.notes_2 = read_note0003_list(reader);
    if (fields.next()) a.notes_3 = read_note0003_list(reader);
    if (fields.next()) a.visible = reader.read_bool();
    return a;
}

// Title, index list, six note lists and the tick: 8 + 8 + 48 + 1 = 65 minimum bytes.
Budget0003 read_budget0003(ByteReader& reader, std::size_t elements) {
    Budget0003 b;
    RecordFields fields(reader, elements, "struct Budget0003 with 9 elements");
    if (fields.next()) b.title = reader.read_text();
    if (fields.next()) b.index_list = read_segment0003_list(reader);
    if (fields.next()) b.personnel = read_note0003_list(reader);
    if (fields.next()) b.facilities = read_note0003_list(reader);
    if (fields.next()) b.materials = read_note0003_list(reader);
    if (fields.next()) b.workshops = read_note0003_list(reader);
    if (fields.next()) b.overheads = read_note0003_list(reader);
    if (fields.next()) b.miscellaneous = read_note0003_list(reader);
    if (fields.next()) b.visible = reader.read_bool();
    return b;
}

FundingOptions0003 read_funding_options0003(ByteReader& reader, const TimeZone& zone, std::size_t elements) {
    FundingOptions0003 f;
    RecordFields fields(reader, elements, "struct FundingOptions0003 with 3 elements");
    if (fields.next()) f.title = reader.read_text();
    // The zone is handed to each programme so that its deadline is expressed in it.
    if (fields.next()) f.programmes = read_programme0003_list(reader, zone);
    if (fields.next()) f.visible = reader.read_bool();
    return f;
}

Programme0003 read_programme0003(ByteReader& reader, const TimeZone& zone, std::size_t elements) {
    Programme0003 p;
    RecordFields fields(reader, elements, "struct Programme0003 with 5 elements");
    if (fields.next()) p.title = reader.read_text();
    if (fields.next()) p.hyperlink = reader.read_text();
    // The deadline goes through read_date0003, and so through the "B0002" date parsing, with its
    // own expectation name.
    if (fields.next()) p.deadline = read_date0003(reader, zone);
    if (fields.next()) p.annotation = read_note0003_list(reader);
    if (fields.next()) p.visible = reader.read_bool();
    return p;
}

std::vector<Programme0003> read_programme0003_list(ByteReader& reader, const TimeZone& zone) {
    return read_list<Programme0003>(
        reader, [&zone](ByteReader& r) { return read_programme0003(r, zone); }, PROGRAMME0003_MIN_BYTES);
}

// The nested References record counts 17 bytes in this section's 66: 8 + 8 + 4 * 8 + 17 + 1.
Idea0003 read_idea0003(ByteReader& reader, std::size_t elements) {
    Idea0003 i;
    RecordFields fields(reader, elements, "struct Idea0003 with 8 elements");
    if (fields.next()) i.title = reader.read_text();
    if (fields.next()) i.index_list = read_segment0003_list(reader);
    if (fields.next()) i.introduction = read_note0003_list(reader);
    if (fields.next()) i.main_idea = read_note0003_list(reader);
    if (fields.next()) i.abstract = read_note0003_list(reader);
    if (fields.next()) i.short_description = read_note0003_list(reader);
    if (fields.next()) i.key_references = read_references0003(reader);
    if (fields.next()) i.visible = reader.read_bool();
    return i;
}

References0003 read_references0003(ByteReader& reader, std::size_t elements) {
    References0003 r;
    RecordFields fields(reader, elements, "struct References0003 with 3 elements");
    if (fields.next()) r.title = reader.read_text();
    // Each reference carries its own note list, so one reference may hold many nested records.
    if (fields.next()) r.references = read_reference0003_list(reader);
    if (fields.next()) r.visible = reader.read_bool();
    return r;
}

Reference0003 read_reference0003(ByteReader& reader, std::size_t elements) {
    Reference0003 r;
    RecordFields fields(reader, elements, "struct Reference0003 with 4 elements");
    if (fields.next()) r.title = reader.read_text();
    if (fields.next()) r.hyperlink = reader.read_text();
    if (fields.next()) r.source_details = read_note0003_list(reader);
    if (fields.next()) r.visible = reader.read_bool();
    return r;
}

std::vector<Reference0003> read_reference0003_list(ByteReader& reader) {
    return read_list<Reference0003>(
        reader, [](ByteReader& r) { return read_reference0003(r); }, REFERENCE0003_MIN_BYTES);
}

Literature0003 read_literature0003(ByteReader& reader, std::size_t elements) {
    Literature0003 l;
    RecordFields fields(reader, elements, "struct Literature0003 with 4 elements");
    if (fields.next()) l.title = reader.read_text();
    // Notes come before references in the file. Swapping these two reads would misread every
    // literature section.
    if (fields.next()) l.notes = read_note0003_list(reader);
    if (fields.next()) l.references = read_reference0003_list(reader);
    if (fields.next()) l.visible = reader.read_bool();
    return l;
}

namespace {

// The three-field shape (title, notes, tick) that several sections share.
template <class Section>
Section read_titled_notes(ByteReader& reader, std::size_t elements, std::string_view expectation) {
    // Section must have title, notes and visible members. The caller's expectation text keeps each
    // section's own name in the invalid-length message.
    Section s;
    RecordFields fields(reader, elements, expectation);
    if (fields.next()) s.title = reader.read_text();
    if (fields.next()) s.notes = read_note0003_list(reader);
    if (fields.next()) s.visible = reader.read_bool();
    return s;
}

}  // namespace

Methodology0003 read_methodology0003(ByteReader& reader, std::size_t elements) {
    // Methodology, preliminary results and the project title share this shape, each at least 8 + 8
    // + 1 = 17 bytes.
    return read_titled_notes<Methodology0003>(reader, elements, "struct Methodology0003 with 3 elements");
}

Outcomes0003 read_outcomes0003(ByteReader& reader, std::size_t elements) {
    // Three note lists after the index list: 8 + 8 + 24 + 1 = 41 minimum bytes.
    Outcomes0003 o;
    RecordFields fields(reader, elements, "struct Outcomes0003 with 6 elements");
    if (fields.next()) o.title = reader.read_text();
    if (fields.next()) o.index_list = read_segment0003_list(reader);
    if (fields.next()) o.results = read_note0003_list(reader);
    if (fields.next()) o.impact = read_note0003_list(reader);
    if (fields.next()) o.dissemination = read_note0003_list(reader);
    if (fields.next()) o.visible = reader.read_bool();
    return o;
}

PrelimResults0003 read_prelim_results0003(ByteReader& reader, std::size_t elements) {
    return read_titled_notes<PrelimResults0003>(reader, elements, "struct PrelimResults0003 with 3 elements");
}

Resources0003 read_resources0003(ByteReader& reader, std::size_t elements) {
    // Two note lists between title and tick: 25 minimum bytes.
    Resources0003 r;
    RecordFields fields(reader, elements, "struct Resources0003 with 4 elements");
    if (fields.next()) r.title = reader.read_text();
    if (fields.next()) r.existing = read_note0003_list(reader);
    if (fields.next()) r.additional = read_note0003_list(reader);
    if (fields.next()) r.visible = reader.read_bool();
    return r;
}

Scope0003 read_scope0003(ByteReader& reader, std::size_t elements) {
    Scope0003 s;
    // Five note lists after the index list give 57 minimum bytes, the same as Team0003 with its
    // participant list.
    RecordFields fields(reader, elements, "struct Scope0003 with 8 elements");
    if (fields.next()) s.title = reader.read_text();
    if (fields.next()) s.index_list = read_segment0003_list(reader);
    if (fields.next()) s.partner_tasks = read_note0003_list(reader);
    if (fields.next()) s.objectives = read_note0003_list(reader);
    if (fields.next()) s.activities = read_note0003_list(reader);
    if (fields.next()) s.work_plan = read_note0003_list(reader);
    if (fields.next()) s.tasks = read_note0003_list(reader);
    if (fields.next()) s.visible = reader.read_bool();
    return s;
}

Scripting0003 read_scripting0003(ByteReader& reader, std::size_t elements) {
    Scripting0003 s;
    RecordFields fields(reader, elements, "struct Scripting0003 with 4 elements");
    if (fields.next()) s.title = reader.read_text();
    // The choice is an enum index, counted as 4 bytes in this section's 21: 8 + 4 + 8 + 1.
    if (fields.next()) s.choice = read_scripting_choice(reader);
    if (fields.next()) s.notes = read_note0003_list(reader);
    if (fields.next()) s.visible = reader.read_bool();
    return s;
}

Team0003 read_team0003(ByteReader& reader, std::size_t elements) {
    Team0003 t;
    RecordFields fields(reader, elements, "struct Team0003 with 8 elements");
    if (fields.next()) t.title = reader.read_text();
    if (fields.next()) t.index_list = read_segment0003_list(reader);
    if (fields.next()) t.project_team = read_note0003_list(reader);
    if (fields.next()) t.project_leader = read_note0003_list(reader);
    if (fields.next()) t.industrial_partners = read_note0003_list(reader);
    if (fields.next()) t.cooperation = read_note0003_list(reader);
    // Each participant nests its own index list and five note lists, so the whole team is read
    // before timeline begins.
    if (fields.next()) t.participants = read_participant0003_list(reader);
    if (fields.next()) t.visible = reader.read_bool();
    return t;
}

Participant0003 read_participant0003(ByteReader& reader, std::size_t elements) {
    Participant0003 p;
    RecordFields fields(reader, elements, "struct Participant0003 with 13 elements");
    // Unlike the sections, a participant starts with its index list, not a title.
    if (fields.next()) p.index_list = read_segment0003_list(reader);
    if (fields.next()) p.name = reader.read_text();
    if (fields.next()) p.role = reader.read_text();
    if (fields.next()) p.affiliation = reader.read_text();
    if (fields.next()) p.hyperlink = reader.read_text();
    if (fields.next()) p.country = reader.read_text();
    if (fields.next()) p.expertise = reader.read_text();
    if (fields.next()) p.contribution = read_note0003_list(reader);
    if (fields.next()) p.team = read_note0003_list(reader);
    if (fields.next()) p.cv = read_note0003_list(reader);
    if (fields.next()) p.resources = read_note0003_list(reader);
    if (fields.next()) p.budget = read_note0003_list(reader);
    if (fields.next()) p.visible = reader.read_bool();
    return p;
}

std::vector<Participant0003> read_participant0003_list(ByteReader& reader) {
    return read_list<Participant0003>(
        reader, [](ByteReader& r) { return read_participant0003(r); }, PARTICIPANT0003_MIN_BYTES);
}

Timeline0003 read_timeline0003(ByteReader& reader, const TimeZone& zone, std::size_t elements) {
    Timeline0003 t;
    RecordFields fields(reader, elements, "struct Timeline0003 with 6 elements");
    if (fields.next()) t.title = reader.read_text();
    if (fields.next()) t.index_list = read_segment0003_list(reader);
    if (fields.next()) t.start = read_date0003(reader, zone);
    // duration is a 4-byte f32 between the start date and the milestones: 8 + 8 + 20 + 4 + 8 + 1 =
    // 49.
    if (fields.next()) t.duration = reader.read_f32();
    if (fields.next()) t.milestones = read_note0003_list(reader);
    if (fields.next()) t.visible = reader.read_bool();
    return t;
}

ProjectTitle0003 read_project_title0003(ByteReader& reader, std::size_t elements) {
    return read_titled_notes<ProjectTitle0003>(reader, elements, "struct ProjectTitle0003 with 3 elements");
}

Date0003 read_date0003(ByteReader& reader, const TimeZone& zone, std::size_t elements) {
    // Only the expectation name differs from the "B0002" date. Parsing, zone handling and failure
    // stay in read_date.
    return read_date(reader, zone, elements, "struct Date0003 with 4 elements");
}

Note0003 read_note0003(ByteReader& reader, std::size_t elements) {
    Note0003 n;  // the hint is not stored and stays empty
    // Two fields, text then tick: the 9 minimum bytes of NOTE0003_MIN_BYTES.
    RecordFields fields(reader, elements, "struct Note0003 with 2 elements");
    if (fields.next()) n.note = reader.read_text();
    if (fields.next()) n.visible = reader.read_bool();
    return n;
}

std::vector<Note0003> read_note0003_list(ByteReader& reader) {
    return read_list<Note0003>(
        reader, [](ByteReader& r) { return read_note0003(r); }, NOTE0003_MIN_BYTES);
}

Segment0003 read_segment0003(ByteReader& reader, std::size_t elements) {
    Segment0003 s;
    RecordFields fields(reader, elements, "struct Segment0003 with 2 elements");
    // The variety is read first and its length varies, one to three indices, so the tier's
    // position depends on it.
    if (fields.next()) s.variety = read_segment_variety(reader);
    if (fields.next()) s.tier = reader.read_u64();
    return s;
}

std::vector<Segment0003> read_segment0003_list(ByteReader& reader) {
    return read_list<Segment0003>(
        reader, [](ByteReader& r) { return read_segment0003(r); }, SEGMENT0003_MIN_BYTES);
}

SegmentVariety read_segment_variety(ByteReader& reader) {
    // The first index must be below VARIETY_COUNT, or the reader fails.
    const std::uint32_t index = reader.read_enum_index(VARIETY_COUNT);
    // A failed first read returns the default variety at once, before any cast of an unchecked
    // index.
    if (reader.failed()) return {};
    const auto kind = static_cast<VarietyKind>(index);
    std::uint32_t part_count = 0;
    // Six varieties carry a part index, and the switch picks the bound that part index is checked
    // against.
    switch (kind) {
        case VarietyKind::BudgetPart:
            part_count = BUDGET_PART_COUNT;
            break;
        case VarietyKind::IdeaPart:
            part_count = IDEA_PART_COUNT;
            break;
        case VarietyKind::OutcomesPart:
            part_count = OUTCOMES_PART_COUNT;
            break;
        case VarietyKind::ScopePart:
            part_count = SCOPE_PART_COUNT;
            break;
        case VarietyKind::TeamPart:
            part_count = TEAM_PART_COUNT;
            break;
        case VarietyKind::TimelinePart:
            part_count = TIMELINE_PART_COUNT;
            break;
        default:
            return SegmentVariety::section(kind);  // the sections and `Inert` carry nothing
    }
    // participant_part starts at 0 and stays 0 unless the branch below reads it. Example: IdeaPart
    // stores two indices, and a TeamPart whose part is Participant stores three.
    SegmentVariety variety{kind, reader.read_enum_index(part_count), 0};
    // Any other team part stops after two indices.
    if (kind == VarietyKind::TeamPart && variety.part == static_cast<std::uint32_t>(TeamPart::Participant)) {
        variety.participant_part = reader.read_enum_index(PARTICIPANT_PART_COUNT);
    }
    // One check covers both later reads: a failed part or participant index yields the default
    // variety rather than a partly set one.
    if (reader.failed()) return {};
    return variety;
}

}  // namespace tessarel
