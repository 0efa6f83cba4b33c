// Writes small valid project files of the data versions "B0002" and "B0003" into the directory
// given as the first argument (legacy_B0002.q, legacy_B0003.q), the bytes that saving each of them
// after opening must give (legacy_B0002.saved, legacy_B0003.saved) and a file that is no project at
// all (not_a_project.q). Used as fuzzing seeds and by the real-window tests.

#include <cstdio>
#include <fstream>
#include <string>
#include <variant>

#include "../tests/core/legacy_writer.h"
#include "legacy_formats/conversion.h"
#include "model/defaults.h"
#include "model/store.h"
#include "store/save.h"

namespace {

using namespace tessarel;

// Year, month and day are set directly; the moment is the first one local_moments reports for that
// time.
Date fixed_date(std::int32_t y, std::uint32_t m, std::uint32_t d) {
    Date date;
    date.year = y;
    date.month = m;
    date.day = d;
    // 00:01:01 UTC that day, so the files are the same on every machine.
    const LocalMoments found = local_moments(TimeZone::utc(), y, m, d, 0, 1, 1);
    date.moment = found.first;
    return date;
}

// Numbers notes from 1, such as "tag 1" and "tag 2"; the third field is false only for the second
// note.
std::vector<Note> notes(const std::string& tag, int count) {
    std::vector<Note> out;
    for (int i = 0; i < count; ++i) out.push_back(Note{tag + " " + std::to_string(i + 1), "", i != 1});
    return out;
}

// Fills every B0002 section with small, recognisable values; the offer and attachments sections
// have false flags, so both states of that field appear in the file.
ProjectVersion0002 project0002(const std::string& name) {
    ProjectVersion0002 p;
    // The main project keeps an empty record, while each snapshot carries its name there, so the
    // projects in one file differ.
    p.record = name == "Legacy B0002 Fixture" ? "" : name;
    p.owner = {"owner", "group"};
    p.working_name = name;
    p.funding_program = {"Funding",
                         "Horizon Programme",
                         "https://example.org/call",
                         fixed_date(2025, 6, 30),
                         fixed_date(2025, 10, 1),
                         3.0f,
                         notes("annotation", 2),
                         true};
    p.idea = {"Idea", notes("idea", 3), true};
    p.references = {
        "Key References", {Reference{"A Paper", "https://example.org/paper", notes("source", 1), true}}, true};
    p.prelim_results = {"Preliminary Results", notes("prelim", 1), true};
    p.contribution = {"Contribution", notes("activity", 2), true};
    p.offer = {"Offer", notes("method", 1), false};
    Partner0002 partner;
    partner.name = "Ada Partner";
    partner.role = "Lead";
    partner.affiliation = "Institute";
    partner.hyperlink = "https://example.org/ada";
    partner.country = "Nowhere";
    partner.expertise = "Engines";
    partner.contribution = notes("contribution", 1);
    partner.team = notes("team", 1);
    partner.resources = notes("resources", 1);
    partner.budget = notes("budget", 1);
    partner.visible = true;
    p.team = {"Team", {partner}, notes("industrial", 1), notes("cooperation", 1), true};
    p.scripting = {"Who Writes", ScriptingChoice::Jointly, notes("scripting", 1), true};
    p.survey = {"Literature", notes("survey", 1), {}, true};
    p.expected_results = {"Expected Results", notes("result", 2), true};
    p.attachments = {"Attachments", {}, {}, {}, false};
    return p;
}

Project project0003(const std::string& name) {
    // The UTC default keeps the fixture's bytes the same on every machine.
    Project p = default_project(TimeZone::utc());
    p.record = name == "Legacy B0003 Fixture" ? "" : name;
    p.resolution = 3;
    // The swap and an extra inert segment give an index order unlike the default, so opening must
    // carry that order through.
    std::swap(p.index_list[1], p.index_list[2]);  // funding before the idea
    p.index_list.push_back(Segment{SegmentVariety::inert(), 1});
    p.working_name = {name, notes("alternative", 1), true};
    p.idea.title = "The Idea";
    p.idea.introduction = notes("introduction", 2);
    p.idea.abstract = notes("abstract", 1);
    p.idea.visible = true;
    p.funding.title = "Funding";
    p.funding.programmes = {
        Programme{"Programme One", "https://example.org/one", fixed_date(2026, 1, 15), notes("annotation", 1), true}};
    p.funding.visible = true;
    p.timeline.start = fixed_date(2026, 9, 1);
    p.timeline.duration = 2.0f;
    p.timeline.visible = true;
    Participant member;
    // The participant's own index list holds one Cv segment, matching the cv notes set below.
    member.index_list = {Segment{SegmentVariety::participant(ParticipantPart::Cv), 1}};
    member.name = "Grace Member";
    member.cv = notes("cv", 1);
    member.visible = true;
    p.team.participants = {member};
    p.team.visible = true;
    return p;
}

bool write_file(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// What "Save…" writes after the file has been opened.
Bytes saved_after_opening(const Bytes& file) {
    // Decodes in UTC. Any result other than OpenedLegacy, such as a refusal, gives empty bytes, so
    // a fixture that won't open produces an empty .saved file.
    OpenedContents opened = read_opened_contents(file, TimeZone::utc());
    auto* legacy = std::get_if<OpenedLegacy>(&opened);
    if (legacy == nullptr) return {};
    return serialize_store(project_to_store(std::move(legacy->project)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];

    // The B0002 file holds its main project and two snapshots; the B0003 file below holds one
    // snapshot.
    QuilVersionB0002 b2{
        "B0002", project0002("Legacy B0002 Fixture"), {project0002("first snapshot"), project0002("second snapshot")}};
    const Bytes b2_bytes = testing::LegacyWriter().b0002(b2);

    QuilVersionB0003 b3{"B0003", project0003("Legacy B0003 Fixture"), {project0003("only snapshot")}};
    const Bytes b3_bytes = testing::LegacyWriter().b0003(b3);

    // Plain text that opening must refuse, which gives the tests a failing case.
    const std::string not_a_project = "This is a plain text file, not a project.\n";

    // The directory isn't created here, so it must already exist; the && chain stops at the first
    // failed write.
    bool ok = write_file(dir + "/legacy_B0002.q", b2_bytes) && write_file(dir + "/legacy_B0003.q", b3_bytes) &&
              write_file(dir + "/legacy_B0002.saved", saved_after_opening(b2_bytes)) &&
              write_file(dir + "/legacy_B0003.saved", saved_after_opening(b3_bytes)) &&
              write_file(dir + "/not_a_project.q", Bytes(not_a_project.begin(), not_a_project.end()));
    if (!ok) {
        std::fprintf(stderr, "cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
