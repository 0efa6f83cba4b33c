/*
 * Flattens a Project into a Store's chunk list, section by section in SECTION_SAVE_ORDER. Each
 * section writes a parentless head at its position, then parts whose parent index is that
 * position. For lists it writes an item chunk, followed at once by field chunks whose parent index
 * is the item's position. Only ticked notes are kept, dates lose their moment, and strings are
 * moved out of the consumed project. ChunkApplier reads back exactly this layout, so positions,
 * addresses and item-before-field order must change on both sides together.
 */
#include "store/save.h"

#include <utility>

namespace tessarel {

namespace {

// The project is consumed, so ticked notes are moved rather than copied.
std::vector<Note> take_visible(std::vector<Note>& notes) {
    // Counting first lets the output be reserved at its exact size. Moved notes stay behind in the
    // input as moved-from values.
    std::vector<Note> out;
    std::size_t ticked = 0;
    for (const Note& note : notes) ticked += note.visible ? 1 : 0;
    out.reserve(ticked);
    for (Note& note : notes) {
        if (note.visible) out.push_back(std::move(note));
    }
    return out;
}

// Appends to a vector it borrows. Callers fill each returned Chunk reference at once, before the
// next append could move the vector's storage.
class ChunkSink {
public:
    explicit ChunkSink(std::vector<Chunk>& chunks) : chunks_(chunks) {}

    void section(std::uint64_t position, std::string title, bool visible) {
        Chunk& c = chunks_.emplace_back();
        c.address = position;
        c.title = std::move(title);
        c.visible = visible;
    }

    // A part is a child whose parent index is the section's position; for example, part(4, 1, ...)
    // is the timeline's duration.
    Chunk& part(std::uint64_t position, std::uint64_t address, bool visible) {
        return child(position, ParentKind::Section, address, visible);
    }

    Chunk& child(std::uint64_t parent_index, ParentKind kind, std::uint64_t address, bool visible) {
        Chunk& c = chunks_.emplace_back();
        c.address = address;
        c.parent = ChunkParent{parent_index, kind};
        c.visible = visible;
        return c;
    }

    // Writes only the ticked notes, and takes them out of the given list.
    void notes(std::uint64_t parent_index, ParentKind kind, std::uint64_t address, bool visible,
               std::vector<Note>& notes) {
        child(parent_index, kind, address, visible).body.notes = take_visible(notes);
    }

    void text(std::uint64_t parent_index, ParentKind kind, std::uint64_t address, bool visible, std::string& text) {
        child(parent_index, kind, address, visible).body.text = std::move(text);
    }

    void date(std::uint64_t parent_index, ParentKind kind, std::uint64_t address, bool visible, const Date& date) {
        // Only year, month and day are kept. Opening rebuilds the moment from them in its own zone
        // and drops the value when that fails.
        child(parent_index, kind, address, visible).body.date = {date.year, date.month, date.day};
    }

private:
    std::vector<Chunk>& chunks_;
};

// Short name for the parent kind of every section part.
constexpr ParentKind S = ParentKind::Section;

// Reference items share one layout under the key references and the literature.
void references(ChunkSink& sink, std::uint64_t parent_index, ParentKind item_kind, ParentKind field_kind,
                std::vector<Reference>& refs) {
    // Each reference gives three chunks: the item, addressed by i under parent_index, then its
    // hyperlink and source details. Those two use i itself as parent index, and their kind tells
    // them apart from items. Each field carries the item's tick.
    for (std::size_t i = 0; i < refs.size(); ++i) {
        Reference& r = refs[i];
        sink.child(parent_index, item_kind, i, r.visible).title = std::move(r.title);
        sink.text(i, field_kind, 0, r.visible, r.hyperlink);
        sink.notes(i, field_kind, 1, r.visible, r.source_details);
    }
}

void save_working_name(ChunkSink& sink, ProjectTitle& s) {
    sink.section(0, std::move(s.title), s.visible);
    sink.notes(0, S, 0, s.visible, s.notes);
}

// The four note lists are written with a fixed tick of true; opening reads no tick from note-list
// parts. The key-references part at address 4 is read as a head with its own tick, and its items
// follow under parent index 4.
void save_idea(ChunkSink& sink, Idea& s) {
    sink.section(1, std::move(s.title), s.visible);
    sink.notes(1, S, 0, true, s.introduction);
    sink.notes(1, S, 1, true, s.main_idea);
    sink.notes(1, S, 2, true, s.abstract);
    sink.notes(1, S, 3, true, s.short_description);
    sink.part(1, 4, s.key_references.visible).title = std::move(s.key_references.title);
    references(sink, 4, ParentKind::KeyReference, ParentKind::KeyReferenceField, s.key_references.references);
}

// Each programme becomes a part of section 2, addressed by its index and followed by three fields
// under that index, so it costs four chunks.
void save_funding(ChunkSink& sink, FundingOptions& s) {
    sink.section(2, std::move(s.title), s.visible);
    for (std::size_t i = 0; i < s.programmes.size(); ++i) {
        Programme& p = s.programmes[i];
        sink.part(2, i, p.visible).title = std::move(p.title);
        sink.notes(i, ParentKind::ProgrammeField, 0, p.visible, p.annotation);
        sink.text(i, ParentKind::ProgrammeField, 1, p.visible, p.hyperlink);
        sink.date(i, ParentKind::ProgrammeField, 2, p.visible, p.deadline);
    }
}

void save_scope(ChunkSink& sink, Scope& s) {
    sink.section(3, std::move(s.title), s.visible);
    sink.notes(3, S, 0, true, s.partner_tasks);
    sink.notes(3, S, 1, true, s.objectives);
    sink.notes(3, S, 2, true, s.activities);
    sink.notes(3, S, 3, true, s.work_plan);
    sink.notes(3, S, 4, true, s.tasks);
}

// The start date goes at address 0, the duration as a number at 1 and the milestones at 2; the
// duration part has no title.
void save_timeline(ChunkSink& sink, Timeline& s) {
    sink.section(4, std::move(s.title), s.visible);
    sink.date(4, S, 0, true, s.start);
    sink.part(4, 1, true).body.number = s.duration;
    sink.notes(4, S, 2, true, s.milestones);
}

void save_scripting(ChunkSink& sink, Scripting& s) {
    sink.section(5, std::move(s.title), s.visible);
    // The choice travels in the body of part 0.
    sink.part(5, 0, s.visible).body.choice = s.choice;
    sink.notes(5, S, 1, s.visible, s.notes);
}

void save_team(ChunkSink& sink, Team& s) {
    sink.section(6, std::move(s.title), s.visible);
    sink.notes(6, S, 0, true, s.project_team);
    sink.notes(6, S, 1, true, s.project_leader);
    sink.notes(6, S, 2, true, s.industrial_partners);
    sink.notes(6, S, 3, true, s.cooperation);
    constexpr ParentKind F = ParentKind::ParticipantField;
    // After the four note lists come the participants. Each is an item under parent index 4, with
    // its name as the title and ten fields, for 11 chunks per participant.
    for (std::size_t i = 0; i < s.participants.size(); ++i) {
        Participant& p = s.participants[i];
        const bool v = p.visible;
        sink.child(4, ParentKind::Participant, i, v).title = std::move(p.name);
        sink.text(i, F, 0, v, p.role);
        sink.text(i, F, 1, v, p.affiliation);
        sink.text(i, F, 2, v, p.hyperlink);
        sink.text(i, F, 3, v, p.country);
        sink.text(i, F, 4, v, p.expertise);
        sink.notes(i, F, 5, v, p.contribution);
        sink.notes(i, F, 6, v, p.team);
        sink.notes(i, F, 7, v, p.cv);
        sink.notes(i, F, 8, v, p.resources);
        sink.notes(i, F, 9, v, p.budget);
    }
}

// For sections with one title, tick and note list. The caller passes the position, 7 or 8, which
// must match the section's place in SECTION_SAVE_ORDER.
template <class Section>
void save_single_list(ChunkSink& sink, std::uint64_t position, Section& s) {
    sink.section(position, std::move(s.title), s.visible);
    sink.notes(position, S, 0, s.visible, s.notes);
}

void save_outcomes(ChunkSink& sink, Outcomes& s) {
    sink.section(9, std::move(s.title), s.visible);
    sink.notes(9, S, 0, s.visible, s.results);
    sink.notes(9, S, 1, s.visible, s.impact);
    sink.notes(9, S, 2, s.visible, s.dissemination);
}

void save_literature(ChunkSink& sink, Literature& s) {
    sink.section(10, std::move(s.title), s.visible);
    sink.notes(10, S, 0, s.visible, s.notes);
    // The note list takes address 0, so the references hang from index 1.
    references(sink, 1, ParentKind::LiteratureReference, ParentKind::LiteratureReferenceField, s.references);
}

void save_resources(ChunkSink& sink, Resources& s) {
    sink.section(11, std::move(s.title), s.visible);
    sink.notes(11, S, 0, s.visible, s.existing);
    sink.notes(11, S, 1, s.visible, s.additional);
}

void save_budget(ChunkSink& sink, Budget& s) {
    sink.section(12, std::move(s.title), s.visible);
    sink.notes(12, S, 0, true, s.personnel);
    sink.notes(12, S, 1, true, s.facilities);
    sink.notes(12, S, 2, true, s.materials);
    sink.notes(12, S, 3, true, s.workshops);
    sink.notes(12, S, 4, true, s.overheads);
    sink.notes(12, S, 5, true, s.miscellaneous);
}

void save_attachments(ChunkSink& sink, Attachments& s) {
    sink.section(13, std::move(s.title), s.visible);
    sink.notes(13, S, 0, s.visible, s.notes_1);
    sink.notes(13, S, 1, s.visible, s.notes_2);
    sink.notes(13, S, 2, s.visible, s.notes_3);
}

// 51 is the fixed chunk total of the fourteen sections, heads plus parts. For example, two
// programmes, one participant and no references give 51 + 8 + 11 = 70. Used only to reserve the
// vector.
std::size_t chunk_count(const Project& p) {
    return 51 + 4 * p.funding.programmes.size() + 11 * p.team.participants.size() +
           3 * p.idea.key_references.references.size() + 3 * p.literature.references.size();
}

}  // namespace

// Unlike take_visible, this leaves its input untouched and copies each ticked note.
std::vector<Note> visible_notes(const std::vector<Note>& notes) {
    std::vector<Note> out;
    for (const Note& note : notes) {
        if (note.visible) out.push_back(note);
    }
    return out;
}

// Takes the project by value so its strings and notes can be moved into chunks. Each save function
// writes its own fixed position, matching its index in SECTION_SAVE_ORDER. Every kind listed there
// has a case, so the default branch is not reached.
Store project_to_store(Project project) {
    Store store;
    store.format = std::string(CURRENT_FORMAT);
    store.owner = std::move(project.owner);
    store.record = std::move(project.record);
    store.resolution = project.resolution;
    store.chunks.reserve(chunk_count(project));
    ChunkSink sink(store.chunks);
    for (VarietyKind section : SECTION_SAVE_ORDER) {
        switch (section) {
            case VarietyKind::WorkingName:
                save_working_name(sink, project.working_name);
                break;
            case VarietyKind::Idea:
                save_idea(sink, project.idea);
                break;
            case VarietyKind::Funding:
                save_funding(sink, project.funding);
                break;
            case VarietyKind::Scope:
                save_scope(sink, project.scope);
                break;
            case VarietyKind::Timeline:
                save_timeline(sink, project.timeline);
                break;
            case VarietyKind::Scripting:
                save_scripting(sink, project.scripting);
                break;
            case VarietyKind::Team:
                save_team(sink, project.team);
                break;
            case VarietyKind::PrelimResults:
                save_single_list(sink, 7, project.prelim_results);
                break;
            case VarietyKind::Methodology:
                save_single_list(sink, 8, project.methodology);
                break;
            case VarietyKind::Outcomes:
                save_outcomes(sink, project.outcomes);
                break;
            case VarietyKind::Literature:
                save_literature(sink, project.literature);
                break;
            case VarietyKind::Resources:
                save_resources(sink, project.resources);
                break;
            case VarietyKind::Budget:
                save_budget(sink, project.budget);
                break;
            case VarietyKind::Attachments:
                save_attachments(sink, project.attachments);
                break;
            default:
                break;
        }
    }
    return store;
}

}  // namespace tessarel
