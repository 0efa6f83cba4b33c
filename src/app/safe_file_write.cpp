/*
 * Writes and reads whole files with POSIX calls. A write goes to a hidden temporary file beside
 * the target. That file gets the old file's permission bits, or the umask default for a new file.
 * It is filled, flushed and closed, then renamed over the target, and the folder is flushed so the
 * rename lasts. Each failure removes the temporary file and returns the strerror text. Reading
 * returns the bytes of a regular file, or nothing.
 */
#include "app/safe_file_write.h"

#include <cerrno>
#include <climits>
#include <new>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessarel {

namespace {

std::string error_text(int error) { return std::strerror(error); }

// Loops because write may take only part of the buffer. An interrupted call is retried. Any other
// failure returns false with errno still set, for the caller to report.
bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// For example "a/b/c" gives "a/b", "/c" gives "/", and "c" gives ".".
std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Setting the mask to read it would race with other threads creating files.
mode_t current_umask() {
    // Kept as 022 when /proc/self/status cannot be opened or has no Umask line.
    mode_t mask = 022;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned value = 0;
            // The value is parsed as octal, as the status file prints it.
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        std::fclose(status);
    }
    return mask;
}

}  // namespace

std::optional<std::string> write_file_atomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (path.empty()) return error_text(ENOENT);

    // Replace the file a link points at, not the link.
    std::string target = path;
    struct stat link_info {};
    if (::lstat(path.c_str(), &link_info) == 0 && S_ISLNK(link_info.st_mode)) {
        char resolved[PATH_MAX];
        // realpath follows the whole chain of links, so the final file is replaced.
        if (!::realpath(path.c_str(), resolved)) return error_text(errno);
        target = resolved;
    }

    struct stat old_info {};
    const bool existed = ::stat(target.c_str(), &old_info) == 0;
    if (existed && S_ISDIR(old_info.st_mode)) return error_text(EISDIR);

    const std::string folder = folder_of(target);
    // For "/d/f.txt" the name is "/d/.f.txt.XXXXXX", and mkostemp replaces the X's. Staying in the
    // same folder keeps the later rename on one filesystem.
    std::string temporary = folder + "/." + name_of(target) + ".XXXXXX";
    // Close-on-exec: a dialog program started meanwhile by another thread must not hold it open.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return error_text(errno);

    // Used only while fd is still open: it closes the file, removes it and reports the error.
    auto fail = [&](int error) -> std::optional<std::string> {
        ::close(fd);
        ::unlink(temporary.c_str());
        return error_text(error);
    };

    mode_t mode = 0;
    if (existed) {
        // Keeps every permission bit of the old file, including setuid, setgid and sticky.
        mode = old_info.st_mode & 07777;
    } else {
        // With the usual umask 022 this gives 0644. mkostemp itself creates the file as 0600, so
        // fchmod is always needed.
        mode = 0666 & ~current_umask();
    }
    if (::fchmod(fd, mode) != 0) return fail(errno);
    if (!write_all(fd, bytes.data(), bytes.size())) return fail(errno);
    // The data reaches the disk before the rename can make it visible under the target's name.
    if (::fsync(fd) != 0) return fail(errno);
    // close has already given up fd here, so fail, which closes again, is not used.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error_text(error);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error_text(error);
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened is skipped: the new file is already in place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

std::vector<std::uint8_t> read_whole_file(const std::string& path) {
    std::vector<std::uint8_t> contents;
    // A path that cannot be opened gives an empty result, the same as an empty file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return contents;
    struct stat info {};
    // Folders, devices and pipes are refused as unreadable.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return contents;
    }
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            // A read error throws away what was read, so a partial file is never returned.
            contents.clear();
            break;
        }
        if (got == 0) break;
        try {
            contents.insert(contents.end(), buffer, buffer + got);
        } catch (const std::bad_alloc&) {  // larger than memory: unreadable
            // Swapping with an empty vector frees the memory, which clear() would keep.
            std::vector<std::uint8_t>().swap(contents);
            break;
        }
    }
    ::close(fd);
    return contents;
}

}  // namespace tessarel
