#include <cstdlib>

#include "system/display_named.h"

namespace mapgen {
namespace {

// Empty names nothing, as unset does.
bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// libwayland finds its socket in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is
// a path of its own, and complains on standard error when it cannot.
bool absolute(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/';
}

}  // namespace

ReachableDisplays reachable_displays() {
    if (named("SDL_VIDEODRIVER")) return ReachableDisplays::ANY;
    // A socket handed down, or one libwayland can look for in silence.
    const bool wayland =
        named("WAYLAND_SOCKET") || absolute("XDG_RUNTIME_DIR") || absolute("WAYLAND_DISPLAY");
    if (!named("DISPLAY")) {
        const bool wayland_named = named("WAYLAND_DISPLAY") || named("WAYLAND_SOCKET");
        return wayland && wayland_named ? ReachableDisplays::ANY : ReachableDisplays::NONE;
    }
    return wayland ? ReachableDisplays::ANY : ReachableDisplays::X11_ONLY;
}

}  // namespace mapgen
