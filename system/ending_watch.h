#pragma once

#include <chrono>

#include "runtime/shared_flags.h"

namespace mapgen {

// How long the program waits for its own ending once asked by a signal,
// and how long for a display that does not answer.
constexpr std::chrono::milliseconds END_GRACE{500};
constexpr std::chrono::seconds DISPLAY_SILENCE_LIMIT{10};

// Watches, from a thread of its own, for what the display thread cannot see
// while a display that does not answer holds it: the user's request to end
// (SIGINT, SIGTERM, unless ignored) and that silence itself. A request asks
// `flags` for the end; if the process is still there END_GRACE later, or at
// a second request, it ends as the signal would have ended it. A display
// thread silent for DISPLAY_SILENCE_LIMIT ends the process with
// `silence_status` after a line. Call before any other thread is started,
// as they must leave the signals to the watch.
void start_ending_watch(SharedFlags& flags, int silence_status);

// Display thread: the display has answered once more.
void display_answered();

}  // namespace mapgen
