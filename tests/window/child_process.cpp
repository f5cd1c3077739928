/*
 * Starts a test's child process, collects its standard error and sees to its end. The constructor
 * prepares all strings, forks and lets the child set itself up and exec, while the parent keeps
 * the read end of a pipe. Every wait goes through reap, which stores the status once, so later
 * calls answer from the stored value. Standard error is read without blocking whenever the parent
 * waits or asks for the text.
 */
#include "tests/window/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace mapgen {

namespace {

constexpr auto POLL_INTERVAL = std::chrono::milliseconds(1);

std::vector<std::string> environment_with(const ChildProcess::Environment& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Entries named in changes are left out here, and those with a value are added below, so a
        // name does not appear twice and a null value removes it.
        if (!changes.contains(text.substr(0, text.find('=')))) result.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value) result.push_back(name + "=" + *value);
    }
    return result;
}

// The pointers lead into the given strings, which must outlive the result and stay unchanged.
// execve needs the null at the end.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Runs in the forked child: only async-signal-safe calls until exec.
[[noreturn]] void become(char* const argv[], char* const envp[], pid_t parent, int stderr_fd,
                         int inherited_fd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent ended before prctl took effect, no death signal would come; the changed parent
    // id shows that case.
    if (getppid() != parent) _exit(127);
    const int null_fd = open("/dev/null", O_RDWR);
    dup2(null_fd, STDIN_FILENO);
    dup2(null_fd, STDOUT_FILENO);
    // dup2 makes a copy without close-on-exec, so standard error survives execve while the pipe's
    // own descriptors close.
    dup2(stderr_fd >= 0 ? stderr_fd : null_fd, STDERR_FILENO);
    if (inherited_fd >= 0) fcntl(inherited_fd, F_SETFD, 0);
    execve(argv[0], argv, envp);
    _exit(127);
}

}  // namespace

bool ChildProcess::Exit::exited() const {
    return WIFEXITED(wait_status);
}

int ChildProcess::Exit::exit_code() const {
    return WEXITSTATUS(wait_status);
}

std::string ChildProcess::Exit::describe() const {
    if (exited()) return "exit status " + std::to_string(exit_code());
    if (WIFSIGNALED(wait_status))
        return std::string("killed by ") + strsignal(WTERMSIG(wait_status));
    return "wait status " + std::to_string(wait_status);
}

ChildProcess::ChildProcess(const Options& options) {
    // Built before the fork, because allocating memory in the child is not async-signal-safe.
    std::vector<std::string> argv = options.argv;
    std::vector<std::string> envp = environment_with(options.environment);
    std::vector<char*> argv_pointers = pointers_to(argv);
    std::vector<char*> envp_pointers = pointers_to(envp);

    int stderr_pipe[2] = {-1, -1};
    if (options.capture_stderr && pipe2(stderr_pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    }
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        become(argv_pointers.data(), envp_pointers.data(), parent, stderr_pipe[1],
               options.inherited_fd);
    }
    // The child has its own copy of the write end; the parent has no use for this one, whether or
    // not the fork succeeded.
    if (stderr_pipe[1] >= 0) close(stderr_pipe[1]);
    if (pid_ < 0) {
        if (stderr_pipe[0] >= 0) close(stderr_pipe[0]);
        throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
    }
    stderr_fd_ = stderr_pipe[0];
    // Without this, drain_stderr would block whenever the child is running and has written
    // nothing.
    if (stderr_fd_ >= 0) fcntl(stderr_fd_, F_SETFL, O_NONBLOCK);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_),
      wait_status_(other.wait_status_),
      ended_(other.ended_),
      stderr_fd_(other.stderr_fd_),
      stderr_text_(std::move(other.stderr_text_)) {
    // The moved-from object must not stop the child or close the pipe in its destructor.
    other.pid_ = -1;
    other.stderr_fd_ = -1;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) stop();
    if (stderr_fd_ >= 0) close(stderr_fd_);
}

bool ChildProcess::reap(bool block) {
    // Once reaped, the pid may belong to another process, so it is not waited for again.
    if (wait_status_) return true;
    int status = 0;
    pid_t got;
    do {
        got = waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got != pid_) return false;
    wait_status_ = status;
    ended_ = Clock::now();
    return true;
}

std::optional<ChildProcess::Exit> ChildProcess::wait_for_exit(Clock::duration limit,
                                                              Clock::time_point since) {
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        // Reading on each pass keeps a talkative child from blocking on a full pipe. The second
        // read, after the end is seen, fetches what was written in between.
        drain_stderr();
        if (reap(false)) {
            drain_stderr();
            return Exit{*wait_status_, ended_ - since};
        }
        // Checked after reap, so even a limit of zero looks once.
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

bool ChildProcess::running() {
    return !reap(false);
}

void ChildProcess::stop(Clock::duration grace) {
    // A child not yet reaped keeps its pid, so the signals below cannot reach another process.
    // With no grace the child goes straight to SIGKILL, and the blocking reap then leaves no
    // zombie.
    if (reap(false)) return;
    if (grace > Clock::duration::zero()) {
        kill(pid_, SIGTERM);
        if (wait_for_exit(grace)) return;
    }
    kill(pid_, SIGKILL);
    reap(true);
}

const std::string& ChildProcess::captured_stderr() {
    drain_stderr();
    return stderr_text_;
}

void ChildProcess::drain_stderr() {
    if (stderr_fd_ < 0) return;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(stderr_fd_, buffer, sizeof buffer);
        if (got > 0) {
            stderr_text_.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            // Reached at the end of the pipe as well as when nothing is waiting to be read.
            return;
        }
    }
}

}  // namespace mapgen
