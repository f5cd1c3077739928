#pragma once

#include <optional>
#include <string>

#include "tests/window/child_process.h"

namespace mapgen {

// A private Xvfb, 1024x768 and 24 bits deep unless told, on a display number
// it picks itself, so tests running side by side never share a server.
// Stopped when destroyed.
class XvfbServer {
  public:
    static constexpr int SCREEN_WIDTH = 1024;
    static constexpr int SCREEN_HEIGHT = 768;

    // Throws std::runtime_error if the server is not ready within a few seconds.
    explicit XvfbServer(int depth = 24);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& display_name() const { return display_name_; }
    // Starts openbox and waits until it manages the screen; throws on failure.
    void start_window_manager();
    // Stops the server where it is (SIGSTOP), a display that no longer
    // answers, connections open; thaw() lets it go on. Its clients block
    // until then, the tests' own too.
    void freeze();
    void thaw();
    // Kills the server (SIGKILL), as a crash would: every connection is
    // lost at once. Close the tests' own clients first.
    void crash();

  private:
    std::string display_name_;
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> window_manager_;
    bool frozen_ = false;
};

// A display name where no server listens.
std::string display_without_server();

// A display that takes connections and never answers them, as a hung X
// server does: a TCP socket on the loopback that nothing reads.
class SilentDisplay {
  public:
    // Throws std::runtime_error if no port is free.
    SilentDisplay();
    ~SilentDisplay();
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    // "127.0.0.1:N", for DISPLAY.
    const std::string& display_name() const { return display_name_; }

  private:
    int fd_ = -1;
    std::string display_name_;
};

}  // namespace mapgen
