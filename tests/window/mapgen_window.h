#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "image/rgb_picture.h"
#include "tests/window/child_process.h"
#include "tests/window/x_client.h"
#include "tests/window/xvfb_server.h"

namespace mapgen {

// What runs the program, MAPGEN_TEST_RUNNER (wine for a Windows build), or
// nothing when it runs itself.
const char* test_runner();

// The mapgen built with the tests, or MAPGEN_TEST_PROGRAM through the
// runner, started with the test's environment changed by `environment` and
// its standard error captured.
ChildProcess start_mapgen(const ChildProcess::Environment& environment);

// mapgen on `display` through X11 alone, for a run that ends inside SDL or
// Xlib: their memory is still held then, so AddressSanitizer's leak check,
// which would report only that, is off.
ChildProcess start_mapgen_ending_in_sdl(const std::string& display);

// mapgen on a private Xvfb, optionally under openbox (always through a
// runner), with its window found.
// SDL chooses its video driver itself, as it does for a user.
class MapgenWindow {
  public:
    enum class WindowManager { NONE, OPENBOX };
    static constexpr const char* CAPTION = "Untitled";
    static constexpr auto WINDOW_LIMIT = std::chrono::milliseconds(5000);
    // wine, starting its server and loading a Windows program, can take
    // seconds more on a busy machine.
    static constexpr auto RUNNER_WINDOW_LIMIT = std::chrono::milliseconds(15000);

    // `environment` adds to or overrides what mapgen gets. Throws
    // std::runtime_error if the window does not appear within WINDOW_LIMIT
    // (RUNNER_WINDOW_LIMIT through a runner).
    explicit MapgenWindow(WindowManager window_manager = WindowManager::NONE,
                          const ChildProcess::Environment& environment = {});

    XClient& x() { return *client_; }
    // ":N", for more clients of the same server.
    const std::string& display_name() const { return server_.display_name(); }
    ChildProcess& program() { return *program_; }
    XvfbServer& server() { return server_; }
    WindowId window() const { return window_; }
    // Looks for the window again, for when switching modes replaced it.
    WindowId find_window_again();
    RgbPicture screenshot() { return client_->screenshot(window_); }

  private:
    XvfbServer server_;
    std::optional<ChildProcess> program_;
    std::optional<XClient> client_;
    WindowId window_ = 0;
};

}  // namespace mapgen
