#include <cstdlib>

#include "system/display_named.h"

namespace mapgen {
namespace {

// Empty names nothing, as unset does.
bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

bool display_may_be_reachable() {
    return named("DISPLAY") || named("WAYLAND_DISPLAY") || named("SDL_VIDEODRIVER");
}

}  // namespace mapgen
