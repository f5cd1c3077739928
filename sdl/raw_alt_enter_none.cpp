#include "sdl/raw_alt_enter.h"

namespace mapgen {

// Elsewhere each press comes as a key event of its own.
bool count_raw_alt_enter() {
    return false;
}

int take_raw_alt_enter_presses() {
    return 0;
}

}  // namespace mapgen
