/*
 * Rebuilds a Project from a Store. It starts from the zone's default project and applies each
 * chunk in stored order through ChunkApplier. A parentless chunk is a section head chosen by its
 * address. A chunk with a parent is routed by the parent's kind and index to a section part, to a
 * newly appended list item, or to a field of an item already appended. Field chunks find their
 * item by its index in the live vectors, so each item chunk must come before its field chunks,
 * which is the order saving writes them in.
 */
#include "store/open.h"

#include <utility>

#include "model/defaults.h"

namespace tessarel {

namespace {

// Borrows the project being filled and the zone. today_ is worked out once, at construction, and
// becomes the starting deadline of each appended programme.
class ChunkApplier {
public:
    ChunkApplier(Project& project, const TimeZone& zone) : p_(project), zone_(zone), today_(today_ymd(zone)) {}

    // For Section parents the index is the section's position and the address picks the part. Item
    // kinds are kept only at the slot saving uses: key references at part 4 of the idea,
    // participants at 4 of the team, literature references at 1 of the literature. For field kinds
    // the index is the item's position, so a field whose item was never appended is skipped
    // instead of indexing past the vector's end.
    void apply(Chunk& c) {
        if (!c.parent) {
            section(c);
            return;
        }
        const std::uint64_t n = c.parent->index;
        switch (c.parent->kind) {
            case ParentKind::Section:
                part(n, c);
                break;
            case ParentKind::KeyReference:
                if (n == 4) append_reference(p_.idea.key_references.references, c);
                break;
            case ParentKind::Participant:
                if (n == 4) append_participant(c);
                break;
            case ParentKind::LiteratureReference:
                if (n == 1) append_reference(p_.literature.references, c);
                break;
            case ParentKind::ProgrammeField:
                if (n < p_.funding.programmes.size()) programme_field(p_.funding.programmes[n], c);
                break;
            case ParentKind::KeyReferenceField:
                if (n < p_.idea.key_references.references.size()) {
                    reference_field(p_.idea.key_references.references[n], c);
                }
                break;
            case ParentKind::LiteratureReferenceField:
                if (n < p_.literature.references.size()) reference_field(p_.literature.references[n], c);
                break;
            case ParentKind::ParticipantField:
                if (n < p_.team.participants.size()) participant_field(p_.team.participants[n], c);
                break;
        }
    }

private:
    // Takes the title by move and copies the tick. Used for every section head and for the
    // key-references head.
    template <class Section>
    static void head(Section& s, Chunk& c) {
        s.title = std::move(c.title);
        s.visible = c.visible;
    }

    // Replaces the whole target list instead of appending to it. The chunk's own tick is not used
    // here.
    static void notes(Notes& target, Chunk& c) { target = std::move(c.body.notes); }

    // When the stored day cannot be formed in the zone, the target keeps what it already held, so
    // a programme's deadline stays at today.
    void date(Date& target, const Chunk& c) {
        if (auto d = date_from_ymd(c.body.date.year, c.body.date.month, c.body.date.day, zone_)) {
            target = *d;
        }
    }

    // Addresses 0 to 13 follow SECTION_SAVE_ORDER; for example, address 4 sets the timeline's
    // title and tick. Any other address is ignored.
    void section(Chunk& c) {
        switch (c.address) {
            case 0:
                head(p_.working_name, c);
                break;
            case 1:
                head(p_.idea, c);
                break;
            case 2:
                head(p_.funding, c);
                break;
            case 3:
                head(p_.scope, c);
                break;
            case 4:
                head(p_.timeline, c);
                break;
            case 5:
                head(p_.scripting, c);
                break;
            case 6:
                head(p_.team, c);
                break;
            case 7:
                head(p_.prelim_results, c);
                break;
            case 8:
                head(p_.methodology, c);
                break;
            case 9:
                head(p_.outcomes, c);
                break;
            case 10:
                head(p_.literature, c);
                break;
            case 11:
                head(p_.resources, c);
                break;
            case 12:
                head(p_.budget, c);
                break;
            case 13:
                head(p_.attachments, c);
                break;
            default:
                break;
        }
    }

    // One note list per address, or nothing beyond the list's end.
    static void notes_at(std::initializer_list<Notes*> lists, Chunk& c) {
        // begin()[address] indexes the braced list. For example, position 9 with address 1 fills
        // outcomes.impact, while address 3 there is dropped.
        if (c.address < lists.size()) notes(*lists.begin()[c.address], c);
    }

    // Case 2 ignores the address: every part under the funding section appends a programme, so
    // programmes come back in chunk order. Idea address 4 is the key-references head, not a note
    // list. Timeline and scripting parts carry a date, a number or a choice instead of notes.
    void part(std::uint64_t position, Chunk& c) {
        const std::uint64_t a = c.address;
        switch (position) {
            case 0:
                notes_at({&p_.working_name.notes}, c);
                break;
            case 1:
                if (a == 4) {
                    head(p_.idea.key_references, c);
                } else {
                    notes_at({&p_.idea.introduction, &p_.idea.main_idea, &p_.idea.abstract, &p_.idea.short_description},
                             c);
                }
                break;
            case 2:
                append_programme(c);
                break;
            case 3:
                notes_at({&p_.scope.partner_tasks, &p_.scope.objectives, &p_.scope.activities, &p_.scope.work_plan,
                          &p_.scope.tasks},
                         c);
                break;
            case 4:
                if (a == 0) {
                    date(p_.timeline.start, c);
                } else if (a == 1) {
                    p_.timeline.duration = c.body.number;
                } else if (a == 2) {
                    notes(p_.timeline.milestones, c);
                }
                break;
            case 5:
                if (a == 0) {
                    p_.scripting.choice = c.body.choice;
                } else if (a == 1) {
                    notes(p_.scripting.notes, c);
                }
                break;
            case 6:
                notes_at({&p_.team.project_team, &p_.team.project_leader, &p_.team.industrial_partners,
                          &p_.team.cooperation},
                         c);
                break;
            case 7:
                notes_at({&p_.prelim_results.notes}, c);
                break;
            case 8:
                notes_at({&p_.methodology.notes}, c);
                break;
            case 9:
                notes_at({&p_.outcomes.results, &p_.outcomes.impact, &p_.outcomes.dissemination}, c);
                break;
            case 10:
                notes_at({&p_.literature.notes}, c);
                break;
            case 11:
                notes_at({&p_.resources.existing, &p_.resources.additional}, c);
                break;
            case 12:
                notes_at({&p_.budget.personnel, &p_.budget.facilities, &p_.budget.materials, &p_.budget.workshops,
                          &p_.budget.overheads, &p_.budget.miscellaneous},
                         c);
                break;
            case 13:
                notes_at({&p_.attachments.notes_1, &p_.attachments.notes_2, &p_.attachments.notes_3}, c);
                break;
            default:
                break;
        }
    }

    // The deadline starts at today, so a programme whose deadline chunk is missing or cannot be
    // formed still has a date. A ProgrammeField chunk at address 2 overwrites it later.
    void append_programme(Chunk& c) {
        Programme& item = p_.funding.programmes.emplace_back();
        item.title = std::move(c.title);
        item.deadline = today_;
        item.visible = c.visible;
    }

    // Only the title and tick come from the item chunk. Hyperlink and source details arrive
    // afterwards as field chunks addressed by this item's index.
    static void append_reference(std::vector<Reference>& list, Chunk& c) {
        Reference& item = list.emplace_back();
        item.title = std::move(c.title);
        item.visible = c.visible;
    }

    // Each participant gets the default index list before its fields arrive. Its name comes from
    // the chunk's title.
    void append_participant(Chunk& c) {
        Participant& item = p_.team.participants.emplace_back();
        item.index_list = default_participant_index_list();
        item.name = std::move(c.title);
        item.visible = c.visible;
    }

    // Field addresses mirror the order save_funding writes them in. Any other address leaves the
    // item unchanged.
    void programme_field(Programme& item, Chunk& c) {
        switch (c.address) {
            case 0:
                notes(item.annotation, c);
                break;
            case 1:
                item.hyperlink = std::move(c.body.text);
                break;
            case 2:
                date(item.deadline, c);
                break;
            default:
                break;
        }
    }

    static void reference_field(Reference& item, Chunk& c) {
        switch (c.address) {
            case 0:
                item.hyperlink = std::move(c.body.text);
                break;
            case 1:
                notes(item.source_details, c);
                break;
            default:
                break;
        }
    }

    // Addresses 0 to 4 are texts moved out of the chunk and 5 to 9 are note lists, in the order
    // save_team writes them.
    static void participant_field(Participant& item, Chunk& c) {
        switch (c.address) {
            case 0:
                item.role = std::move(c.body.text);
                break;
            case 1:
                item.affiliation = std::move(c.body.text);
                break;
            case 2:
                item.hyperlink = std::move(c.body.text);
                break;
            case 3:
                item.country = std::move(c.body.text);
                break;
            case 4:
                item.expertise = std::move(c.body.text);
                break;
            case 5:
                notes(item.contribution, c);
                break;
            case 6:
                notes(item.team, c);
                break;
            case 7:
                notes(item.cv, c);
                break;
            case 8:
                notes(item.resources, c);
                break;
            case 9:
                notes(item.budget, c);
                break;
            default:
                break;
        }
    }

    // Borrowed, so the applier must not outlive the project it fills.
    Project& p_;
    const TimeZone& zone_;
    // Computed once per opening, so every programme appended in one call gets the same starting
    // deadline.
    Date today_;
};

}  // namespace

// Asks for the local moments of 00:01:01 on that day. Any count other than One means there is no
// such day, or the clocks skip or repeat that time, and the result is nothing; month 13, for
// example, yields nothing.
std::optional<Date> date_from_ymd(std::int32_t year, std::uint32_t month, std::uint32_t day, const TimeZone& zone) {
    const LocalMoments found = local_moments(zone, year, month, day, 0, 1, 1);
    if (found.count != LocalMoments::Count::One) return std::nullopt;
    return Date{year, month, day, found.first};
}

std::optional<Date> date_from_ymd(std::int32_t year, std::uint32_t month, std::uint32_t day) {
    return date_from_ymd(year, month, day, TimeZone::machine());
}

// Takes the store by value so chunk titles, texts and notes can be moved into the project. Owner,
// record and resolution are carried over first, then the chunks apply in order. A later chunk for
// the same head or note list overwrites an earlier one.
Project project_from_store(Store store, const TimeZone& zone) {
    Project project = default_project(zone);
    project.owner = std::move(store.owner);
    project.record = std::move(store.record);
    project.resolution = store.resolution;
    ChunkApplier applier(project, zone);
    for (Chunk& chunk : store.chunks) applier.apply(chunk);
    return project;
}

Project project_from_store(Store store) { return project_from_store(std::move(store), TimeZone::machine()); }

}  // namespace tessarel
