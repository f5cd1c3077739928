#include "tests/window/mapgen_window.h"

#include <cstdlib>
#include <stdexcept>

namespace mapgen {

ChildProcess start_mapgen(const ChildProcess::Environment& environment) {
    // An installed mapgen instead of the one built with the tests.
    const char* installed = std::getenv("MAPGEN_TEST_PROGRAM");
    return ChildProcess(ChildProcess::Options{
        .argv = {installed != nullptr ? installed : MAPGEN_PATH},
        .environment = environment,
        .capture_stderr = true,
    });
}

MapgenWindow::MapgenWindow(WindowManager window_manager,
                           const ChildProcess::Environment& environment) {
    if (window_manager == WindowManager::OPENBOX) server_.start_window_manager();
    ChildProcess::Environment chosen = environment;
    chosen.try_emplace("DISPLAY", server_.display_name());
    chosen.try_emplace("SDL_VIDEODRIVER", std::nullopt);
    program_.emplace(start_mapgen(chosen));
    client_.emplace(server_.display_name());
    window_ = find_window_again();
}

WindowId MapgenWindow::find_window_again() {
    const std::optional<WindowId> found =
        client_->find_window(program_->pid(), CAPTION, WINDOW_LIMIT);
    if (!found) {
        throw std::runtime_error("no window \"" + std::string(CAPTION) +
                                 "\"; stderr: " + program_->captured_stderr());
    }
    window_ = *found;
    return window_;
}

}  // namespace mapgen
