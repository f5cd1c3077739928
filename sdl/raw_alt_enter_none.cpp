#include "sdl/raw_alt_enter.h"

namespace mapgen {

// Elsewhere each press comes as a key event of its own.
void count_raw_alt_enter() {}

bool raw_alt_enter_counted() {
    return false;
}

int take_raw_alt_enter_presses() {
    return 0;
}

}  // namespace mapgen
