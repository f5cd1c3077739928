#include "system/display_named.h"

namespace mapgen {

// The desktop is there whenever the program runs; nothing names it.
ReachableDisplays reachable_displays() {
    return ReachableDisplays::ANY;
}

}  // namespace mapgen
