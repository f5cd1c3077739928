#pragma once

#include <atomic>

// Lets the program thread hold the display still while it replaces the
// whole picture, so that the window never shows the change half done.
class DisplayPause {
  public:
    // Program thread: asks the display to stand still, waits until it does,
    // runs `change`, then lets the display go on.
    template <typename Change>
    void while_display_paused(Change&& change);

    // Display thread: called at the start and end of each presentation; true
    // while a pause is requested, and then the display must not draw.
    bool pause_requested();

  private:
    enum Handshake : int { RUNNING = 0, REQUESTED = 1, PAUSED = 2 };
    void wait_until_paused();

    std::atomic<int> handshake_{RUNNING};
};

template <typename Change>
void DisplayPause::while_display_paused(Change&& change) {
    handshake_.store(REQUESTED, std::memory_order_release);
    wait_until_paused();
    change();
    handshake_.store(RUNNING, std::memory_order_release);
}
