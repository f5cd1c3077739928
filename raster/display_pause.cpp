/*
 * Posts a request, then polls until the display thread's next stand_still_if_asked turns it into
 * HELD.
 */
#include "raster/display_pause.h"

#include <chrono>
#include <thread>

namespace mapgen {

void DisplayPause::hold_display() {
    handshake_.store(REQUESTED, std::memory_order_release);
    while (handshake_.load(std::memory_order_acquire) != HELD) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace mapgen
