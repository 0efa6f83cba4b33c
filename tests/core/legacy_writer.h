/*
 * Serializes B0002 and B0003 files by appending every value to the public `bytes` buffer through a
 * ByteWriter made for each primitive. b0002 and b0003 write the file tag, the main project, a
 * count and then each snapshot, and the project methods fix the field order that readers must
 * follow. `bytes` is never cleared, so a second b0002 or b0003 call on the same writer returns
 * both files end to end. The counters behind bad_tick_at and huge_count_at run across the writer's
 * whole life and count every tick and count in the order written, including those written through
 * the public primitives.
 */
#pragma once
// Writes the layouts of data versions "B0002" and "B0003" for tests and seed files. The program
// itself only reads them. Hooks damage one value on the way out so that readers can be shown
// failing at a known place.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "legacy_formats/records_b0002.h"
#include "legacy_formats/records_b0003.h"
#include "model/byte_encoding.h"
#include "model/clock.h"

namespace tessarel::testing {

// The moment as RFC 3339 text in its own offset, microseconds only when there are any.
inline std::string rfc3339_text(const LocalMoment& moment) {
    // For example, 09:14:15 on 1 February 2025 at an offset of 3600 seconds becomes
    // 2025-02-01T09:14:15+01:00; a zero offset is written as +00:00, never as Z.
    const LocalDateTime t = local_fields(moment);
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02u:%02u:%02u", t.year, t.month, t.day, t.hour,
                          t.minute, t.second);
    // snprintf returns the number of characters written without the terminator, and that is used
    // as the length; the fixed formats stay well inside the 64-byte buffer.
    std::string text(buffer, static_cast<std::size_t>(n));
    if (t.microsecond != 0) {
        // Six digits with leading zeros, so 500 microseconds is written as .000500.
        n = std::snprintf(buffer, sizeof buffer, ".%06u", t.microsecond);
        text.append(buffer, static_cast<std::size_t>(n));
    }
    // Integer division drops any leftover seconds of the offset and truncates toward zero: -10800
    // seconds gives -180 minutes, written as -03:00, and 19800 gives +05:30.
    const int offset = t.offset_seconds / 60;
    const int magnitude = offset < 0 ? -offset : offset;
    n = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// Each hook takes effect only when it is set; with all three unset, every value is written as
// given.
class LegacyWriter {
public:
    // Written in place of every date's moment when set.
    std::optional<std::string> moment_text;
    // The tick with this position (0-based, in file order) is written as the byte 2.
    std::optional<std::size_t> bad_tick_at;
    // The list count with this position (0-based, in file order) is written as 2^40.
    std::optional<std::size_t> huge_count_at;

    // Holds all output so far; b0002 and b0003 return a copy of it.
    Bytes bytes;

    Bytes b0002(const QuilVersionB0002& file) {
        text(file.tag);
        project0002(file.project);
        // The snapshot count is written through count, so huge_count_at numbers it like any list
        // count.
        count(file.snapshots.size());
        for (const auto& p : file.snapshots) project0002(p);
        return bytes;
    }

    Bytes b0003(const QuilVersionB0003& file) {
        text(file.tag);
        project0003(file.project);
        count(file.snapshots.size());
        for (const auto& p : file.snapshots) project0003(p);
        return bytes;
    }

    // The totals after a write, from which a test can pick a valid position for bad_tick_at or
    // huge_count_at.
    std::size_t ticks_written() const { return ticks_; }
    std::size_t counts_written() const { return counts_; }

    // Primitives, public so that tests can build odd contents by hand.
    void u32(std::uint32_t v) { out().write_u32(v); }
    void u64(std::uint64_t v) { out().write_u64(v); }
    void text(const std::string& s) { out().write_text(s); }
    void tick(bool v) {
        // The counter advances in both branches, so the positions after the damaged tick match
        // those of an undamaged run.
        if (bad_tick_at && *bad_tick_at == ticks_) {
            out().write_u8(2);
        } else {
            out().write_bool(v);
        }
        ++ticks_;
    }
    void count(std::size_t n) {
        // 2^40 is 1099511627776; only the count is replaced, and the items after it are still
        // written in full.
        out().write_u64(huge_count_at && *huge_count_at == counts_ ? (std::uint64_t{1} << 40) : n);
        ++counts_;
    }

    void date(const Date& d) {
        out().write_i32(d.year);
        out().write_u32(d.month);
        out().write_u32(d.day);
        // Year, month and day are written separately from the moment text, so a moment_text
        // override leaves the numeric fields intact.
        text(moment_text ? *moment_text : rfc3339_text(d.moment));
    }

    void note(const Note& n) {
        text(n.note);
        tick(n.visible);
    }
    void notes(const std::vector<Note>& list) {
        count(list.size());
        for (const auto& n : list) note(n);
    }
    void reference(const Reference& r) {
        text(r.title);
        text(r.hyperlink);
        notes(r.source_details);
        tick(r.visible);
    }
    void references(const std::vector<Reference>& list) {
        count(list.size());
        for (const auto& r : list) reference(r);
    }

    // ---- B0002

    template <class Titled>
    void titled_notes(const Titled& s) {
        // Works for any section type with title, notes and visible members, written in that order.
        text(s.title);
        notes(s.notes);
        tick(s.visible);
    }

    void project0002(const ProjectVersion0002& p) {
        // This sequence is the B0002 layout: a reader that reads one field more or fewer goes
        // wrong from that point on.
        text(p.record);
        text(p.owner.first);
        text(p.owner.second);
        text(p.working_name);
        const Programme0002& f = p.funding_program;
        text(f.title);
        text(f.name);
        text(f.hyperlink);
        date(f.deadline);
        date(f.start);
        out().write_f32(f.duration);
        notes(f.annotation);
        tick(f.visible);
        titled_notes(p.idea);
        text(p.references.title);
        references(p.references.references);
        tick(p.references.visible);
        titled_notes(p.prelim_results);
        titled_notes(p.contribution);
        titled_notes(p.offer);
        text(p.team.title);
        count(p.team.partners.size());
        // Partners follow their own count and come before the team's two note lists.
        for (const auto& partner : p.team.partners) partner0002(partner);
        notes(p.team.industrial_partners);
        notes(p.team.cooperation);
        tick(p.team.visible);
        text(p.scripting.title);
        // The choice is written as its underlying enum value in 32 bits.
        u32(static_cast<std::uint32_t>(p.scripting.choice));
        notes(p.scripting.notes);
        tick(p.scripting.visible);
        text(p.survey.title);
        notes(p.survey.notes);
        references(p.survey.references);
        tick(p.survey.visible);
        titled_notes(p.expected_results);
        text(p.attachments.title);
        notes(p.attachments.notes_1);
        notes(p.attachments.notes_2);
        notes(p.attachments.notes_3);
        tick(p.attachments.visible);
    }

    void partner0002(const Partner0002& p) {
        // Six strings in a fixed order: name, role, affiliation, hyperlink, country, expertise.
        for (const std::string* s : {&p.name, &p.role, &p.affiliation, &p.hyperlink, &p.country, &p.expertise}) {
            text(*s);
        }
        notes(p.contribution);
        notes(p.team);
        notes(p.resources);
        notes(p.budget);
        tick(p.visible);
    }

    // ---- B0003

    void variety(const SegmentVariety& v) {
        // The kind number is always written. The kinds listed below add their part, a TeamPart
        // whose part is Participant adds the participant part as a third number, and any other
        // kind writes only its number.
        u32(static_cast<std::uint32_t>(v.kind));
        switch (v.kind) {
            case VarietyKind::BudgetPart:
            case VarietyKind::IdeaPart:
            case VarietyKind::OutcomesPart:
            case VarietyKind::ScopePart:
            case VarietyKind::TimelinePart:
                u32(v.part);
                break;
            case VarietyKind::TeamPart:
                u32(v.part);
                if (v.part == static_cast<std::uint32_t>(TeamPart::Participant)) {
                    u32(v.participant_part);
                }
                break;
            default:
                break;
        }
    }
    void segments(const std::vector<Segment>& list) {
        count(list.size());
        for (const auto& s : list) {
            variety(s.variety);
            // Each entry is its variety followed by its tier as a u64.
            u64(s.tier);
        }
    }

    void participant0003(const Participant& p) {
        // Unlike a B0002 partner, a B0003 participant starts with its own index list and has a cv
        // list between team and resources.
        segments(p.index_list);
        for (const std::string* s : {&p.name, &p.role, &p.affiliation, &p.hyperlink, &p.country, &p.expertise}) {
            text(*s);
        }
        notes(p.contribution);
        notes(p.team);
        notes(p.cv);
        notes(p.resources);
        notes(p.budget);
        tick(p.visible);
    }

    void project0003(const Project& p) {
        text(p.record);
        text(p.owner.first);
        text(p.owner.second);
        // The resolution follows the owner and comes before the top-level index list.
        u64(p.resolution);
        segments(p.index_list);

        // The sections come in a fixed order, from attachments to working name, each closed by its
        // tick.
        text(p.attachments.title);
        notes(p.attachments.notes_1);
        notes(p.attachments.notes_2);
        notes(p.attachments.notes_3);
        tick(p.attachments.visible);

        text(p.budget.title);
        segments(p.budget.index_list);
        for (const auto* list : {&p.budget.personnel, &p.budget.facilities, &p.budget.materials, &p.budget.workshops,
                                 &p.budget.overheads, &p.budget.miscellaneous}) {
            notes(*list);
        }
        tick(p.budget.visible);

        text(p.funding.title);
        count(p.funding.programmes.size());
        // A B0003 programme carries only title, link, deadline, annotation and tick, fewer fields
        // than the B0002 funding program.
        for (const auto& g : p.funding.programmes) {
            text(g.title);
            text(g.hyperlink);
            date(g.deadline);
            notes(g.annotation);
            tick(g.visible);
        }
        tick(p.funding.visible);

        text(p.idea.title);
        segments(p.idea.index_list);
        notes(p.idea.introduction);
        notes(p.idea.main_idea);
        notes(p.idea.abstract);
        notes(p.idea.short_description);
        text(p.idea.key_references.title);
        references(p.idea.key_references.references);
        // Two ticks in a row: the key references' own flag, then the idea section's.
        tick(p.idea.key_references.visible);
        tick(p.idea.visible);

        text(p.literature.title);
        notes(p.literature.notes);
        references(p.literature.references);
        tick(p.literature.visible);

        titled_notes(p.methodology);

        text(p.outcomes.title);
        segments(p.outcomes.index_list);
        notes(p.outcomes.results);
        notes(p.outcomes.impact);
        notes(p.outcomes.dissemination);
        tick(p.outcomes.visible);

        titled_notes(p.prelim_results);

        text(p.resources.title);
        notes(p.resources.existing);
        notes(p.resources.additional);
        tick(p.resources.visible);

        text(p.scope.title);
        segments(p.scope.index_list);
        for (const auto* list :
             {&p.scope.partner_tasks, &p.scope.objectives, &p.scope.activities, &p.scope.work_plan, &p.scope.tasks}) {
            notes(*list);
        }
        tick(p.scope.visible);

        text(p.scripting.title);
        u32(static_cast<std::uint32_t>(p.scripting.choice));
        notes(p.scripting.notes);
        tick(p.scripting.visible);

        text(p.team.title);
        segments(p.team.index_list);
        notes(p.team.project_team);
        notes(p.team.project_leader);
        notes(p.team.industrial_partners);
        notes(p.team.cooperation);
        // Participants come after the four team note lists and before the team tick.
        count(p.team.participants.size());
        for (const auto& member : p.team.participants) participant0003(member);
        tick(p.team.visible);

        text(p.timeline.title);
        segments(p.timeline.index_list);
        date(p.timeline.start);
        out().write_f32(p.timeline.duration);
        notes(p.timeline.milestones);
        tick(p.timeline.visible);

        titled_notes(p.working_name);
    }

private:
    // Each call wraps `bytes` anew, so the writer keeps no state besides `bytes` and the two
    // counters.
    ByteWriter out() { return ByteWriter(bytes); }

    std::size_t ticks_ = 0;
    std::size_t counts_ = 0;
};

}  // namespace tessarel::testing
