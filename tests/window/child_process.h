#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mapgen {

// One child process of a test. It dies with the test process and is killed
// when this object goes, so a failing test leaves nothing running.
class ChildProcess {
  public:
    using Clock = std::chrono::steady_clock;
    // Variables to set in the child's copy of the test's environment;
    // std::nullopt removes one.
    using Environment = std::map<std::string, std::optional<std::string>>;

    struct Options {
        std::vector<std::string> argv;  // argv[0] is the program's path
        Environment environment;
        bool capture_stderr = false;  // else standard error goes to /dev/null
        int inherited_fd = -1;        // stays open in the child under this number
    };

    struct Exit {
        int wait_status;
        Clock::duration after;  // from the moment given to wait_for_exit to the end
        bool exited() const;
        int exit_code() const;  // only when exited()
        std::string describe() const;
    };

    // Throws std::runtime_error when the program cannot be started.
    explicit ChildProcess(const Options& options);
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Waits until the child has ended, at most `limit`; nothing if it still runs.
    std::optional<Exit> wait_for_exit(Clock::duration limit,
                                      Clock::time_point since = Clock::now());
    // True while the child has not ended (reaps it when it has).
    bool running();
    // SIGTERM, up to `grace` to end, then SIGKILL; reaps the child.
    void stop(Clock::duration grace = std::chrono::milliseconds(0));
    // Everything the child has written to standard error so far.
    const std::string& captured_stderr();

  private:
    bool reap(bool block);
    void drain_stderr();

    pid_t pid_ = -1;
    std::optional<int> wait_status_;
    Clock::time_point ended_;  // when the end was seen, within a millisecond
    int stderr_fd_ = -1;
    std::string stderr_text_;
};

}  // namespace mapgen
