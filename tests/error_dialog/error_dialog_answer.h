#pragma once

#include <thread>

namespace mapgen {

// Tells the test what the answer did: "the program goes on" or "the
// program ends".
void tell_outcome(const char* outcome);

// What the probe's main does while `asker` raises the error: a page's
// returns to the browser, which shows the dialog; Windows' tells the test
// what the message box shows, then waits for the answer.
void watch_dialog(std::thread& asker);

}  // namespace mapgen
