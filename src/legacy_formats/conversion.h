#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/byte_encoding.h"
#include "model/clock.h"
#include "model/project.h"

namespace tessarel {

// Shows a modal error box; returns when the user has closed it.
using ShowErrorBox = std::function<void(std::string_view title, std::string_view text)>;

// Installs opened file contents: a current file replaces the project, a legacy file the project and
// the whole snapshot list; anything else shows the "Parser Error" box. Empties loaded_bytes always.
// Returns whether the project was replaced.
bool load_project_bytes(Project& project, std::vector<Project>& snapshots, std::vector<std::uint8_t>& loaded_bytes,
                        const ShowErrorBox& show_error_box);

// The number of leading bytes in which the data-version tag of a file that is no current file is
// looked for.
inline constexpr std::size_t VERSION_PROBE_LEN = 40;
inline constexpr std::string_view PARSER_ERROR_TITLE = "Parser Error";

// What opened contents hold, read and converted but not yet installed.
struct OpenedCurrent {
    Project project;
};
struct OpenedLegacy {
    Project project;
    std::vector<Project> snapshots;  // in file order
};
struct OpenedUnreadable {
    std::string text;  // the text of the "Parser Error" box
};
using OpenedContents = std::variant<OpenedCurrent, OpenedLegacy, OpenedUnreadable>;

OpenedContents read_opened_contents(ByteSpan contents, const TimeZone& zone);

// The data-version tag at the start of the contents, or "read error" when none can be read there.
std::string probe_version_text(ByteSpan contents);

// "Detected version {version}: incompatible data format, …: {store error}"
std::string parser_error_text(std::string_view version_text, std::string_view store_error);

}  // namespace tessarel
