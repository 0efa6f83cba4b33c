/*
 * Turns the raw bytes of an opened project file into a project and installs it.
 * read_opened_contents tries the current store format first. Failing that, it uses the version tag
 * in the leading bytes to pick the B0002 or B0003 reader and converter, and it yields one of three
 * OpenedContents alternatives. load_project_bytes then moves the result into the caller's project
 * and snapshot list, or shows the error box.
 */
#include "legacy_formats/conversion.h"

#include <utility>

#include "legacy_formats/convert_b0002.h"
#include "legacy_formats/convert_b0003.h"
#include "legacy_formats/read_b0002.h"
#include "legacy_formats/read_b0003.h"
#include "model/store.h"
#include "store/open.h"

namespace tessarel {
namespace {

// Shown as the version when no tag can be read, so the error text always names some version.
constexpr std::string_view NO_VERSION_TEXT = "read error";

// Empties the buffer on every way out, the unexpected ones included, so that the same contents
// are never read twice.
class EmptiedOnExit {
public:
    // Keeps only a reference, so the vector must outlive the guard; copying is deleted so that no
    // second guard shares the buffer.
    explicit EmptiedOnExit(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    ~EmptiedOnExit() { bytes_.clear(); }
    EmptiedOnExit(const EmptiedOnExit&) = delete;
    EmptiedOnExit& operator=(const EmptiedOnExit&) = delete;

private:
    std::vector<std::uint8_t>& bytes_;
};

}  // namespace

std::string probe_version_text(ByteSpan contents) {
    // Contents shorter than VERSION_PROBE_LEN (40 bytes) yield "read error" even when a short tag
    // would fit, as in a 30-byte file.
    if (contents.size() < VERSION_PROBE_LEN) return std::string(NO_VERSION_TEXT);
    // The reader is limited to the first 40 bytes, so the tag is looked for there alone.
    ByteReader probe(contents.first(VERSION_PROBE_LEN));
    std::string tag = probe.read_text();
    if (probe.failed()) return std::string(NO_VERSION_TEXT);
    return tag;
}

std::string parser_error_text(std::string_view version_text, std::string_view store_error) {
    std::string text = "Detected version ";
    text += version_text;
    text +=
        ": incompatible data format, probably an old quillary version was used for saving this "
        "project: ";
    text += store_error;
    return text;
}

OpenedContents read_opened_contents(ByteSpan contents, const TimeZone& zone) {
    ReadResult<Store> store = read_store(contents);
    // Accepted current files never reach the version probe, and they bring no snapshot list.
    if (store.ok()) return OpenedCurrent{project_from_store(std::move(store).value(), zone)};

    const std::string version = probe_version_text(contents);
    // Only these two tags have readers. Any other tag, "read error" included, goes straight to the
    // error text.
    if (version == "B0002") {
        ReadResult<QuilVersionB0002> file = read_quil_version_b0002(contents, zone);
        if (file.ok()) {
            OpenedLegacy opened;
            convert_quil_version_b0002(opened.project, opened.snapshots, std::move(file).value());
            return opened;
        }
    } else if (version == "B0003") {
        ReadResult<QuilVersionB0003> file = read_quil_version_b0003(contents, zone);
        if (file.ok()) {
            QuilVersionB0003 record = std::move(file).value();
            OpenedLegacy opened;
            opened.project = convert_project0003(std::move(record.project));
            opened.snapshots = convert_project0003_list(std::move(record.snapshots));
            return opened;
        }
    }
    // The current-format failure is the one shown, whatever the legacy reader said.
    return OpenedUnreadable{parser_error_text(version, store.error().display())};
}

bool load_project_bytes(Project& project, std::vector<Project>& snapshots, std::vector<std::uint8_t>& loaded_bytes,
                        const ShowErrorBox& show_error_box) {
    // Created first so that the buffer is emptied on every return below, and also if reading
    // throws.
    EmptiedOnExit emptied(loaded_bytes);
    OpenedContents opened = read_opened_contents(loaded_bytes, TimeZone::machine());
    if (auto* current = std::get_if<OpenedCurrent>(&opened)) {
        project = std::move(current->project);
        return true;
    }
    if (auto* legacy = std::get_if<OpenedLegacy>(&opened)) {
        project = std::move(legacy->project);
        snapshots = std::move(legacy->snapshots);
        return true;
    }
    // Without an error callback the failure is silent apart from the false result.
    if (show_error_box) show_error_box(PARSER_ERROR_TITLE, std::get<OpenedUnreadable>(opened).text);
    return false;
}

}  // namespace tessarel
