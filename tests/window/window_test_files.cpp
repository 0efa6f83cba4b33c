// Writes the project files the real-window tests open, and the bytes they expect a save to write.
//   window_test_files fresh OUT          the bytes of a fresh project
//   window_test_files sample OUT         a project that differs from a fresh one
//   window_test_files converted IN OUT   IN as the editor would install it on opening, saved again
//   window_test_files describe IN        the funding, team and timeline of IN, one line per item
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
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

Project sample_project() {
    Project project = tessarel::default_project();
    project.working_name.title = "Alpha";
    project.working_name.visible = true;
    project.resolution = 3;
    return project;
}

bool read_project(const char* path, Project& project) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    project = tessarel::default_project();
    std::vector<Project> snapshots;
    bool refused = false;
    tessarel::load_project_bytes(project, snapshots, bytes,
                                 [&](std::string_view, std::string_view) { refused = true; });
    return !refused;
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
        std::ifstream in(argv[2], std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        Project project = tessarel::default_project();
        std::vector<Project> snapshots;
        bool refused = false;
        tessarel::load_project_bytes(project, snapshots, bytes,
                                     [&](std::string_view, std::string_view) { refused = true; });
        if (refused) return 3;
        return write_file(argv[3], file_bytes(project)) ? 0 : 1;
    }
    if (what == "describe" && argc == 3) {
        Project project;
        if (!read_project(argv[2], project)) return 3;
        describe(project);
        return 0;
    }
    std::fprintf(stderr, "usage: window_test_files fresh|sample OUT | converted IN OUT | describe IN\n");
    return 2;
}
