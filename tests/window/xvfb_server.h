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

  private:
    std::string display_name_;
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> window_manager_;
};

// A display name where no server listens.
std::string display_without_server();

}  // namespace mapgen
