/*
 * The program thread requests a pause and polls until the display thread acknowledges it.
 */
#include "platform/display_pause.h"

#include <chrono>
#include <thread>

bool DisplayPause::pause_requested() {
    int expected = REQUESTED;
    // Swaps only from REQUESTED, so RUNNING and PAUSED are left as they are.
    handshake_.compare_exchange_strong(expected, PAUSED, std::memory_order_acq_rel);
    return handshake_.load(std::memory_order_acquire) != RUNNING;
}

void DisplayPause::wait_until_paused() {
    while (handshake_.load(std::memory_order_acquire) != PAUSED) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
