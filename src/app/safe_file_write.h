#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessarel {

// Writes the bytes to path so that a failure never leaves a half-written
// file: they go to a temporary file in the same folder, which is flushed to
// disk and then renamed over the target. An existing file keeps its
// permissions, and a symbolic link keeps pointing at the file it named. On
// failure the old file is left as it was and the reason is returned.
std::optional<std::string> write_file_atomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The whole contents of a file; empty when it cannot be read.
std::vector<std::uint8_t> read_whole_file(const std::string& path);

}  // namespace tessarel
