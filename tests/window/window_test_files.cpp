// Writes the project files the real-window tests open, and the bytes they expect a save to write.
//   window_test_files fresh OUT          the bytes of a fresh project
//   window_test_files sample OUT         a project that differs from a fresh one
//   window_test_files converted IN OUT   IN as the editor would install it on opening, saved again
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
    std::fprintf(stderr, "usage: window_test_files fresh|sample OUT | converted IN OUT\n");
    return 2;
}
