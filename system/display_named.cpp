/*
 * Answers true on Windows and macOS; elsewhere one of three environment variables must be set,
 * even if empty.
 */
#include "system/display_named.h"

#include <cstdlib>

namespace mapgen {

bool display_may_be_reachable() {
#if defined(_WIN32) || defined(__APPLE__)
    return true;
#else
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("SDL_VIDEODRIVER") != nullptr;
#endif
}

}  // namespace mapgen
