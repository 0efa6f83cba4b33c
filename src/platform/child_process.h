#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tessarel {

// The children still running, so that closing the window can take their dialogs away with it.
class ChildWatch {
public:
    void add(pid_t pid);
    void remove(pid_t pid);
    // Asks every child still running to end.
    void terminate_all();

private:
    std::mutex mutex_;
    std::set<pid_t> running_;
};

struct ChildResult {
    enum class Status {
        Finished,  // ran and ended; see exit_code
        NotFound,  // the program is not installed
        Failed,    // could not be started, or ended by a signal
    };
    Status status = Status::Failed;
    int exit_code = -1;
    std::string output;  // everything it wrote to its standard output
};

// Starts a program from an argument vector (searched in PATH, never through a shell) with our own
// environment unchanged (the user's desktop settings, screen reader and all), collects its
// standard output and waits for it. Its standard input and error go to /dev/null. Blocks until
// the child has ended.
ChildResult run_and_capture(const std::vector<std::string>& arguments, ChildWatch& watch);

}  // namespace tessarel
