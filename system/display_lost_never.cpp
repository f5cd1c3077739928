#include "system/display_lost.h"

namespace mapgen {

// The desktop goes only with the system, and the page's with its tab:
// neither outlives the program to be lost under it.
void end_when_display_lost(int) {}

}  // namespace mapgen
