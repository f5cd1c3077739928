#pragma once

#include <atomic>

namespace mapgen {

// Lets the program thread hold the display still while it replaces the
// whole picture, so that the window never shows the change half done.
class DisplayPause {
  public:
    // Program thread: asks the display to stand still, returns once it does.
    void hold_display();
    // Program thread: lets the display go on.
    void release_display() { handshake_.store(RUNNING, std::memory_order_release); }

    // Display thread, at the start and end of each presentation: answers a
    // request to stand still. True while the display must not draw.
    bool stand_still_if_asked() {
        int expected = REQUESTED;
        handshake_.compare_exchange_strong(expected, HELD, std::memory_order_acq_rel);
        return handshake_.load(std::memory_order_acquire) != RUNNING;
    }

  private:
    enum Handshake : int { RUNNING = 0, REQUESTED = 1, HELD = 2 };

    std::atomic<int> handshake_{RUNNING};
};

}  // namespace mapgen
