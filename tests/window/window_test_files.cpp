// Writes the project files the real-window tests open, and the bytes they expect a save to write.
//   window_test_files fresh OUT          the bytes of a fresh project
//   window_test_files sample OUT         a project that differs from a fresh one
//   window_test_files converted IN OUT   IN as the editor would install it on opening, saved again
//   window_test_files texts IN           IN's working name and idea notes as the editor opens them:
//                                        "working name", "idea", then each idea list's notes, one line
//                                        each: its name, the tick (0 or 1), a space, the text
//   window_test_files describe IN        the funding, team and timeline of IN, one line per item
//   window_test_files introduction IN OUT the text of IN's first introduction note, its bytes alone
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "legacy_formats/conversion.h"
#include "model/defaults.h"
#include "model/store.h"
#include "store/save.h"

namespace {

using tessarel::Project;

bool write_file(const char* path, const tessarel::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

tessarel::Bytes file_bytes(const Project& project) {
    return tessarel::serialize_store(tessarel::project_to_store(project));
}

// The project as the editor installs it when opening bytes, or nothing when it refuses them.
std::optional<Project> opened_project(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    Project project = tessarel::default_project();
    std::vector<Project> snapshots;
    bool refused = false;
    tessarel::load_project_bytes(project, snapshots, bytes,
                                 [&](std::string_view, std::string_view) { refused = true; });
    if (refused) return std::nullopt;
    return project;
}

void print_texts(const Project& project) {
    const auto line = [](const char* name, bool ticked, const std::string& text) {
        std::printf("%s %d %s\n", name, ticked ? 1 : 0, text.c_str());
    };
    line("working name", project.working_name.visible, project.working_name.title);
    line("idea", project.idea.visible, project.idea.title);
    const std::pair<const char*, const tessarel::Notes*> lists[] = {
        {"introduction", &project.idea.introduction},
        {"main idea", &project.idea.main_idea},
        {"abstract", &project.idea.abstract},
        {"short description", &project.idea.short_description}};
    for (const auto& [name, notes] : lists)
        for (const tessarel::Note& note : *notes) line(name, note.visible, note.note);
}

Project sample_project() {
    Project project = tessarel::default_project();
    project.working_name.title = "Alpha";
    project.working_name.visible = true;
    project.resolution = 3;
    return project;
}

void describe(const Project& project) {
    std::printf("funding %d\n", project.funding.visible ? 1 : 0);
    for (const tessarel::Programme& p : project.funding.programmes)
        std::printf("programme %d %04d-%02u-%02u %s\n", p.visible ? 1 : 0, p.deadline.year, p.deadline.month,
                    p.deadline.day, p.title.c_str());
    std::printf("team %d\n", project.team.visible ? 1 : 0);
    for (const tessarel::Participant& p : project.team.participants)
        std::printf("participant %d %s\n", p.visible ? 1 : 0, p.name.c_str());
    const tessarel::Timeline& t = project.timeline;
    std::printf("timeline %d %04d-%02u-%02u %g\n", t.visible ? 1 : 0, t.start.year, t.start.month, t.start.day,
                static_cast<double>(t.duration));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if ((what == "fresh" || what == "sample") && argc == 3) {
        const Project project = what == "fresh" ? tessarel::default_project() : sample_project();
        return write_file(argv[2], file_bytes(project)) ? 0 : 1;
    }
    if (what == "converted" && argc == 4) {
        const std::optional<Project> project = opened_project(argv[2]);
        if (!project) return 3;
        return write_file(argv[3], file_bytes(*project)) ? 0 : 1;
    }
    if (what == "texts" && argc == 3) {
        const std::optional<Project> project = opened_project(argv[2]);
        if (!project) return 3;
        print_texts(*project);
        return 0;
    }
    if (what == "introduction" && argc == 4) {
        const std::optional<Project> project = opened_project(argv[2]);
        if (!project) return 3;
        if (project->idea.introduction.empty()) return 4;
        const std::string& text = project->idea.introduction.front().note;
        return write_file(argv[3], tessarel::Bytes(text.begin(), text.end())) ? 0 : 1;
    }
    if (what == "describe" && argc == 3) {
        const std::optional<Project> project = opened_project(argv[2]);
        if (!project) return 3;
        describe(*project);
        return 0;
    }
    std::fprintf(stderr,
                 "usage: window_test_files fresh|sample OUT | converted IN OUT | texts IN | describe IN"
                 " | introduction IN OUT\n");
    return 2;
}
