#pragma once

namespace mapgen {

// What the environment leaves SDL's video drivers to reach, where the
// desktop is found through it (X11 and Wayland). Probing what cannot be
// reached would only fail, and print lines of its own on the way.
enum class ReachableDisplays {
    NONE,      // no X display, and no Wayland one libwayland can look for
    X11_ONLY,  // an X display; Wayland has no run-time folder, socket or path
    ANY,       // as far as the environment tells; always so elsewhere
};
ReachableDisplays reachable_displays();

}  // namespace mapgen
