/*
 * Reads a "B0002" project file from bytes into the B0002 record types that convert_b0002 consumes.
 * The entry point builds one ByteReader and reads the top record: tag, project and snapshot list.
 * Each record reader declares its shape with RecordFields and reads its fields in stored order,
 * each under fields.next(), while lists go through read_list with the smallest encoding of one
 * element. All readers share the one reader, so a failure deep in a note or date leaves it failed,
 * and the entry point returns that error instead of the partly filled value. Dates carry an RFC
 * 3339 text that becomes a local moment in the given zone.
 */
#include "legacy_formats/read_b0002.h"

#include "legacy_formats/rfc3339.h"
#include "model/store.h"

namespace tessarel {

namespace {

// The smallest encodings of the list elements (every text and list empty), which bound how
// many elements the bytes left can hold.
constexpr std::size_t NOTE0002_MIN_BYTES = 8 + 1;
// Counted field by field, with 8 for each empty text or list and 1 for each tick. A reference
// (title, hyperlink, source notes, tick) comes to 8 + 8 + 8 + 1 = 25 bytes, and a partner (six
// texts, four note lists, a tick) to 48 + 32 + 1 = 81.
constexpr std::size_t REFERENCE0002_MIN_BYTES = 8 + 8 + 8 + 1;
constexpr std::size_t PARTNER0002_MIN_BYTES = 6 * 8 + 4 * 8 + 1;
// record, owner, working name; the programme with two 20-byte dates; five three-field
// records, the team, scripting, literature and attachments.
constexpr std::size_t PROJECT_VERSION0002_MIN_BYTES =
    8 + 16 + 8 + (3 * 8 + 2 * 20 + 4 + 8 + 1) + 5 * 17 + 33 + 21 + 25 + 33;

}  // namespace

// Only the top level checks for failure. The nested readers return whatever they filled in and
// leave the error on the reader.
ReadResult<QuilVersionB0002> read_quil_version_b0002(ByteSpan bytes, const TimeZone& zone) {
    ByteReader reader(bytes);
    QuilVersionB0002 value = read_quil_version_b0002_record(reader, zone);
    if (reader.failed()) return *reader.error();
    return value;
}

// The same, with dates placed in the machine's time zone.
ReadResult<QuilVersionB0002> read_quil_version_b0002(ByteSpan bytes) {
    return read_quil_version_b0002(bytes, TimeZone::machine());
}

// The tag is read but not checked here, because the caller chose this reader by the probed tag.
QuilVersionB0002 read_quil_version_b0002_record(ByteReader& reader, const TimeZone& zone, std::size_t elements) {
    QuilVersionB0002 value;
    RecordFields fields(reader, elements, "tuple struct QuilVersionB0002 with 3 elements");
    if (fields.next()) value.tag = reader.read_text();
    if (fields.next()) value.project = read_project_version0002(reader, zone);
    if (fields.next()) value.snapshots = read_project_version0002_list(reader, zone);
    return value;
}

// Fields are read strictly in stored order. Each read advances the shared reader, so moving one
// line would misread every field after it.
ProjectVersion0002 read_project_version0002(ByteReader& reader, const TimeZone& zone, std::size_t elements) {
    ProjectVersion0002 p;
    RecordFields fields(reader, elements, "struct ProjectVersion0002 with 14 elements");
    if (fields.next()) p.record = reader.read_text();
    if (fields.next()) {
        // The owner is two texts, read one after the other into the pair.
        p.owner.first = reader.read_text();
        p.owner.second = reader.read_text();
    }
    if (fields.next()) p.working_name = reader.read_text();
    if (fields.next()) p.funding_program = read_programme0002(reader, zone);
    if (fields.next()) p.idea = read_idea0002(reader);
    if (fields.next()) p.references = read_references0002(reader);
    if (fields.next()) p.prelim_results = read_prelim_results0002(reader);
    if (fields.next()) p.contribution = read_contribution0002(reader);
    if (fields.next()) p.offer = read_offer0002(reader);
    if (fields.next()) p.team = read_team0002(reader);
    if (fields.next()) p.scripting = read_scripting0002(reader);
    if (fields.next()) p.survey = read_literature0002(reader);
    if (fields.next()) p.expected_results = read_expected_results0002(reader);
    if (fields.next()) p.attachments = read_attachments0002(reader);
    return p;
}

// The zone is captured by reference for the element reader and is used only during this call.
std::vector<ProjectVersion0002> read_project_version0002_list(ByteReader& reader, const TimeZone& zone) {
    return read_list<ProjectVersion0002>(
        reader, [&zone](ByteReader& r) { return read_project_version0002(r, zone); }, PROJECT_VERSION0002_MIN_BYTES);
}

Programme0002 read_programme0002(ByteReader& reader, const TimeZone& zone, std::size_t elements) {
    Programme0002 p;
    RecordFields fields(reader, elements, "struct Programme0002 with 8 elements");
    if (fields.next()) p.title = reader.read_text();
    if (fields.next()) p.name = reader.read_text();
    if (fields.next()) p.hyperlink = reader.read_text();
    // Both the deadline and the start are full dates with a stored time text, so either one can
    // fail the read through an unparsable timestamp.
    if (fields.next()) p.deadline = read_date(reader, zone);
    if (fields.next()) p.start = read_date(reader, zone);
    if (fields.next()) p.duration = reader.read_f32();
    if (fields.next()) p.annotation = read_note0002_list(reader);
    if (fields.next()) p.visible = reader.read_bool();
    return p;
}

namespace {

// The three-field shape (title, notes, tick) that several B0002 sections share.
template <class Section>
Section read_titled_notes(ByteReader& reader, std::size_t elements, std::string_view expectation) {
    Section s;
    RecordFields fields(reader, elements, expectation);
    if (fields.next()) s.title = reader.read_text();
    if (fields.next()) s.notes = read_note0002_list(reader);
    if (fields.next()) s.visible = reader.read_bool();
    return s;
}

}  // namespace

// Idea0002 has the three-field shape, so it goes through the template, while the expectation text
// still names its own struct.
Idea0002 read_idea0002(ByteReader& reader, std::size_t elements) {
    return read_titled_notes<Idea0002>(reader, elements, "struct Idea0002 with 3 elements");
}

References0002 read_references0002(ByteReader& reader, std::size_t elements) {
    References0002 r;
    RecordFields fields(reader, elements, "struct References0002 with 3 elements");
    if (fields.next()) r.title = reader.read_text();
    if (fields.next()) r.references = read_reference0002_list(reader);
    if (fields.next()) r.visible = reader.read_bool();
    return r;
}

Reference0002 read_reference0002(ByteReader& reader, std::size_t elements) {
    Reference0002 r;
    RecordFields fields(reader, elements, "struct Reference0002 with 4 elements");
    if (fields.next()) r.title = reader.read_text();
    if (fields.next()) r.hyperlink = reader.read_text();
    if (fields.next()) r.source_details = read_note0002_list(reader);
    if (fields.next()) r.visible = reader.read_bool();
    return r;
}

std::vector<Reference0002> read_reference0002_list(ByteReader& reader) {
    return read_list<Reference0002>(
        reader, [](ByteReader& r) { return read_reference0002(r); }, REFERENCE0002_MIN_BYTES);
}

PrelimResults0002 read_prelim_results0002(ByteReader& reader, std::size_t elements) {
    return read_titled_notes<PrelimResults0002>(reader, elements, "struct PrelimResults0002 with 3 elements");
}

Contribution0002 read_contribution0002(ByteReader& reader, std::size_t elements) {
    return read_titled_notes<Contribution0002>(reader, elements, "struct Contribution0002 with 3 elements");
}

Offer0002 read_offer0002(ByteReader& reader, std::size_t elements) {
    return read_titled_notes<Offer0002>(reader, elements, "struct Offer0002 with 3 elements");
}

// Partners are stored second, before the industrial-partner and cooperation note lists.
Team0002 read_team0002(ByteReader& reader, std::size_t elements) {
    Team0002 t;
    RecordFields fields(reader, elements, "struct Team0002 with 5 elements");
    if (fields.next()) t.title = reader.read_text();
    if (fields.next()) t.partners = read_partner0002_list(reader);
    if (fields.next()) t.industrial_partners = read_note0002_list(reader);
    if (fields.next()) t.cooperation = read_note0002_list(reader);
    if (fields.next()) t.visible = reader.read_bool();
    return t;
}

Partner0002 read_partner0002(ByteReader& reader, std::size_t elements) {
    Partner0002 p;
    RecordFields fields(reader, elements, "struct Partner0002 with 11 elements");
    if (fields.next()) p.name = reader.read_text();
    if (fields.next()) p.role = reader.read_text();
    if (fields.next()) p.affiliation = reader.read_text();
    if (fields.next()) p.hyperlink = reader.read_text();
    if (fields.next()) p.country = reader.read_text();
    if (fields.next()) p.expertise = reader.read_text();
    if (fields.next()) p.contribution = read_note0002_list(reader);
    if (fields.next()) p.team = read_note0002_list(reader);
    if (fields.next()) p.resources = read_note0002_list(reader);
    if (fields.next()) p.budget = read_note0002_list(reader);
    if (fields.next()) p.visible = reader.read_bool();
    return p;
}

std::vector<Partner0002> read_partner0002_list(ByteReader& reader) {
    return read_list<Partner0002>(
        reader, [](ByteReader& r) { return read_partner0002(r); }, PARTNER0002_MIN_BYTES);
}

Scripting0002 read_scripting0002(ByteReader& reader, std::size_t elements) {
    Scripting0002 s;
    RecordFields fields(reader, elements, "struct Scripting0002 with 4 elements");
    if (fields.next()) s.title = reader.read_text();
    if (fields.next()) s.choice = read_scripting_choice(reader);
    if (fields.next()) s.notes = read_note0002_list(reader);
    if (fields.next()) s.visible = reader.read_bool();
    return s;
}

Literature0002 read_literature0002(ByteReader& reader, std::size_t elements) {
    Literature0002 l;
    RecordFields fields(reader, elements, "struct Literature0002 with 4 elements");
    if (fields.next()) l.title = reader.read_text();
    if (fields.next()) l.notes = read_note0002_list(reader);
    if (fields.next()) l.references = read_reference0002_list(reader);
    if (fields.next()) l.visible = reader.read_bool();
    return l;
}

ExpectedResults0002 read_expected_results0002(ByteReader& reader, std::size_t elements) {
    return read_titled_notes<ExpectedResults0002>(reader, elements, "struct ExpectedResults0002 with 3 elements");
}

// Three numbered note lists in stored order, then the tick.
Attachments0002 read_attachments0002(ByteReader& reader, std::size_t elements) {
    Attachments0002 a;
    RecordFields fields(reader, elements, "struct Attachments0002 with 5 elements");
    if (fields.next()) a.title = reader.read_text();
    if (fields.next()) a.notes_1 = read_note0002_list(reader);
    if (fields.next()) a.notes_2 = read_note0002_list(reader);
    if (fields.next()) a.notes_3 = read_note0002_list(reader);
    if (fields.next()) a.visible = reader.read_bool();
    return a;
}

Note0002 read_note0002(ByteReader& reader, std::size_t elements) {
    Note0002 n;  // the hint is not stored and stays empty
    RecordFields fields(reader, elements, "struct Note0002 with 2 elements");
    if (fields.next()) n.note = reader.read_text();
    if (fields.next()) n.visible = reader.read_bool();
    return n;
}

std::vector<Note0002> read_note0002_list(ByteReader& reader) {
    return read_list<Note0002>(
        reader, [](ByteReader& r) { return read_note0002(r); }, NOTE0002_MIN_BYTES);
}

// Reads year, month and day as numbers, then a timestamp text. The numeric parts are kept as read,
// and only the text sets moment.
Date read_date(ByteReader& reader, const TimeZone& zone, std::size_t elements, std::string_view expectation) {
    Date d;
    RecordFields fields(reader, elements, expectation);
    if (fields.next()) d.year = reader.read_i32();
    if (fields.next()) d.month = reader.read_u32();
    if (fields.next()) d.day = reader.read_u32();
    if (fields.next()) {
        const std::string text = reader.read_text();
        // A failed text read returns at once, keeping the date fields already read and leaving the
        // reader's own error in place.
        if (reader.failed()) return d;
        const Rfc3339Parse parsed = parse_rfc3339(text);
        if (!parsed.value) {
            // A text that is not RFC 3339 fails the reader with the parser's message, so the whole
            // file read fails even though the bytes were well formed.
            reader.fail(ReadError::message(parsed.error));
            return d;
        }
        // The parsed instant is turned into a local moment in the given zone, so the same file can
        // show different local times under different zones.
        d.moment = to_local(zone, parsed.value->instant);
    }
    return d;
}

}  // namespace tessarel
