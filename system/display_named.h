#pragma once

namespace mapgen {

// False where the desktop is found through the environment (X11 and
// Wayland) and it names no display and no video driver: probing would only
// fail, and print lines of its own on the way. True elsewhere.
bool display_may_be_reachable();

}  // namespace mapgen
