#include "system/ending_watch.h"

namespace mapgen {

// A Windows desktop program has no console and gets no signals: it is ended
// through its window, as any close. And its display thread may well stand
// still for long, in the system's own loop while the user drags the window.
void start_ending_watch(SharedFlags&, int) {}

void display_answered() {}

}  // namespace mapgen
