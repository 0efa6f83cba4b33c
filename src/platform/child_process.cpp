/*
 * Runs a helper program as a child process and collects its standard output. run_and_capture
 * spawns it with a pipe as its standard output, adds its pid to a ChildWatch, reads the pipe to
 * end of file, reaps the child and removes the pid. The watch keeps the pids under a mutex, so
 * another thread can send them all SIGTERM meanwhile. SpawnSetup releases the pipe and file
 * actions on every return path.
 */
#include "platform/child_process.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tessarel {

void ChildWatch::add(pid_t pid) {
    std::lock_guard lock(mutex_);
    running_.insert(pid);
}

void ChildWatch::remove(pid_t pid) {
    std::lock_guard lock(mutex_);
    running_.erase(pid);
}

void ChildWatch::terminate_all() {
    std::lock_guard lock(mutex_);
    for (pid_t pid : running_) kill(pid, SIGTERM);
}

namespace {

std::vector<char*> c_strings(const std::vector<std::string>& strings) {
    std::vector<char*> result;
    result.reserve(strings.size() + 1);
    // The const_cast only fits the spawn call's char* argv. The pointers stay valid while
    // arguments lives, and the trailing null ends argv.
    for (const std::string& s : strings) result.push_back(const_cast<char*>(s.c_str()));
    result.push_back(nullptr);
    return result;
}

// Owns the descriptors and spawn attributes of one start, whatever path the start takes.
struct SpawnSetup {
    // -1 marks an end already closed or never opened, so the destructor closes only open ones.
    int pipe_fds[2] = {-1, -1};
    posix_spawn_file_actions_t actions{};
    bool actions_ready = false;

    ~SpawnSetup() {
        if (actions_ready) posix_spawn_file_actions_destroy(&actions);
        for (int fd : pipe_fds) {
            if (fd >= 0) close(fd);
        }
    }
};

std::string read_all(int fd) {
    std::string output;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return output;
        }
    }
}

}  // namespace

ChildResult run_and_capture(const std::vector<std::string>& arguments, ChildWatch& watch) {
    ChildResult result;
    if (arguments.empty()) return result;

    SpawnSetup setup;
    // Close-on-exec, so a dialog started meanwhile by another thread never holds our write end open.
    if (pipe2(setup.pipe_fds, O_CLOEXEC) != 0) return result;
    if (posix_spawn_file_actions_init(&setup.actions) != 0) return result;
    setup.actions_ready = true;
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // dup2 clears close-on-exec on the child's copy, so its standard output stays open across
    // exec.
    posix_spawn_file_actions_adddup2(&setup.actions, setup.pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv = c_strings(arguments);
    pid_t pid = -1;
    int error = posix_spawnp(&pid, argv[0], &setup.actions, nullptr, argv.data(), environ);
    if (error != 0) {
        result.status = error == ENOENT ? ChildResult::Status::NotFound : ChildResult::Status::Failed;
        return result;
    }
    watch.add(pid);
    // Our write end must close now, or read_all would never see end of file.
    close(setup.pipe_fds[1]);
    setup.pipe_fds[1] = -1;

    // Reading before waiting keeps a child with much output from blocking on a full pipe while we
    // wait for it.
    result.output = read_all(setup.pipe_fds[0]);

    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    watch.remove(pid);
    // A child ended by a signal, such as terminate_all's SIGTERM, or a failed waitpid leaves
    // status Failed and exit_code -1.
    if (waited == pid && WIFEXITED(status)) {
        result.status = ChildResult::Status::Finished;
        result.exit_code = WEXITSTATUS(status);
    }
    return result;
}

}  // namespace tessarel
