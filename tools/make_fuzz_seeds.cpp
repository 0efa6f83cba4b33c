// Writes a few valid project files into the directory given as the first argument, as seeds
// for the fuzzers.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/defaults.h"
#include "model/store.h"
#include "store/save.h"

namespace {

using namespace tessarel;

// Produces notes tagged "tag 0", "tag 1" and so on, each with an empty second field; the third
// field is false only at index 1, so lists of two or more mix both values.
Notes notes(const std::string& tag, int count) {
    Notes out;
    for (int i = 0; i < count; ++i) out.push_back(Note{tag + " " + std::to_string(i), "", i != 1});
    return out;
}

// Starts from the UTC default project so the bytes don't depend on the machine's zone. It then
// fills most sections, including a non-ASCII owner field and a second, default Programme, so the
// seed reaches many parts of the format.
Project filled_project() {
    Project p = default_project(TimeZone::utc());
    p.owner = {"owner", "Ωmega"};
    p.record = "v093015 2026-12-14";
    p.resolution = 4;
    p.working_name = {"Working name", notes("alt", 2), true};
    p.idea.visible = true;
    p.idea.introduction = notes("intro", 3);
    p.idea.key_references.visible = true;
    p.idea.key_references.references = {Reference{"Key", "https://k", notes("src", 2), true}};
    p.funding.visible = true;
    Programme programme;
    programme.title = "Programme";
    programme.hyperlink = "https://p";
    programme.deadline = Date{2026, 2, 28, {}};
    programme.annotation = notes("annotation", 2);
    programme.visible = true;
    p.funding.programmes = {programme, Programme{}};
    p.timeline.start = Date{2025, 3, 9, {}};
    p.timeline.duration = 3.0f;
    p.scripting.choice = ScriptingChoice::Jointly;
    Participant member;
    member.name = "Ada";
    member.role = "lead";
    member.cv = notes("cv", 2);
    member.visible = true;
    p.team.participants = {member};
    p.literature.references = {Reference{"Paper", "", notes("details", 1), false}};
    p.budget.personnel = notes("staff", 2);
    p.attachments.notes_2 = notes("annex", 1);
    return p;
}

bool write(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // Errors are kept in ec and not checked; a directory that can't be made shows up as a failed
    // write below.
    std::filesystem::create_directories(dir, ec);

    // Only the format and resolution are set, which makes this the smallest of the three seeds.
    Store empty;
    empty.format = std::string(CURRENT_FORMAT);
    empty.resolution = 1;

    // The && chain stops at the first failed write, leaving the later files unwritten, and the run
    // returns 1.
    const bool ok =
        write(dir / "empty_store.q", serialize_store(empty)) &&
        write(dir / "fresh_project.q", serialize_store(project_to_store(default_project(TimeZone::utc())))) &&
        write(dir / "filled_project.q", serialize_store(project_to_store(filled_project())));
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], dir.c_str());
        return 1;
    }
    return 0;
}
