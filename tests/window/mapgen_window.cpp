#include "tests/window/mapgen_window.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "raster/raster.h"

namespace mapgen {

const char* test_runner() {
    return std::getenv("MAPGEN_TEST_RUNNER");
}

ChildProcess start_mapgen(const ChildProcess::Environment& environment) {
    // An installed mapgen instead of the one built with the tests.
    const char* installed = std::getenv("MAPGEN_TEST_PROGRAM");
    std::vector<std::string> argv = {installed != nullptr ? installed : MAPGEN_PATH};
    if (const char* runner = test_runner()) argv.insert(argv.begin(), runner);
    return ChildProcess(ChildProcess::Options{
        .argv = argv,
        .environment = environment,
        .capture_stderr = true,
    });
}

ChildProcess start_mapgen_ending_in_sdl(const std::string& display) {
    ChildProcess::Environment environment{
        {"DISPLAY", display}, {"SDL_VIDEODRIVER", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    if (const char* options = std::getenv("ASAN_OPTIONS")) {
        environment["ASAN_OPTIONS"] = std::string(options) + ":detect_leaks=0";
    }
    return start_mapgen(environment);
}

MapgenWindow::MapgenWindow(WindowManager window_manager,
                           const ChildProcess::Environment& environment) {
    // Without a window manager wine stalls for two seconds on every window
    // it hides or destroys, SDL's first one included.
    const bool managed = window_manager == WindowManager::OPENBOX || test_runner() != nullptr;
    if (managed) server_.start_window_manager();
    ChildProcess::Environment chosen = environment;
    chosen.try_emplace("DISPLAY", server_.display_name());
    chosen.try_emplace("SDL_VIDEODRIVER", std::nullopt);
    program_.emplace(start_mapgen(chosen));
    client_.emplace(server_.display_name());
    window_ = find_window_again();
    // A window manager may leave a new window without the focus (wine's
    // windows under icewm), and a user then clicks it before typing; a
    // click leaves the picture alone.
    if (managed) client_->click_at(window_, SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, 1);
}

WindowId MapgenWindow::find_window_again() {
    const std::optional<WindowId> found = client_->find_window(
        program_->pid(), CAPTION, test_runner() != nullptr ? RUNNER_WINDOW_LIMIT : WINDOW_LIMIT);
    if (!found) {
        throw std::runtime_error("no window \"" + std::string(CAPTION) +
                                 "\"; stderr: " + program_->captured_stderr());
    }
    window_ = *found;
    return window_;
}

}  // namespace mapgen
