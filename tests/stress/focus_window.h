#pragma once

#include <string>

#include "tests/window/x_client.h"

namespace mapgen {

// A small window of the test's own, clear of mapgen's, that takes the input
// focus the way a click on another program would.
class FocusWindow {
  public:
    // Throws std::runtime_error if the display cannot be opened.
    explicit FocusWindow(const std::string& display_name);
    ~FocusWindow();
    FocusWindow(const FocusWindow&) = delete;
    FocusWindow& operator=(const FocusWindow&) = delete;

    // Maps the window and gives it the focus; returns once the server has.
    void take_focus();

  private:
    _XDisplay* display_ = nullptr;
    WindowId window_ = 0;
};

}  // namespace mapgen
