#include "system/display_named.h"

#include <cstdlib>

namespace mapgen {
namespace {

// Empty names nothing, as unset does.
[[maybe_unused]] bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

bool display_may_be_reachable() {
#if defined(_WIN32) || defined(__APPLE__)
    return true;
#else
    return named("DISPLAY") || named("WAYLAND_DISPLAY") || named("SDL_VIDEODRIVER");
#endif
}

}  // namespace mapgen
