#include "sdl/full_screen_cover.h"

namespace mapgen {

// SDL's own full screen covers the monitor here.
void cover_monitor_again() {}

}  // namespace mapgen
