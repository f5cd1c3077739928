#include "system/display_named.h"

namespace mapgen {

// The desktop is there whenever the program runs; nothing names it.
bool display_may_be_reachable() {
    return true;
}

}  // namespace mapgen
