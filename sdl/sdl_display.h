#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "window/full_screen_modes.h"
#include "window/surface_pixels.h"

namespace mapgen {

class DisplayPause;
class Raster;

// The window: shows the raster one pixel per pixel in a window, or on a
// full screen enlarged to fit the screen, in its middle.
class SdlDisplay {
  public:
    SdlDisplay();
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // Caption, icon and pointer; before the window opens.
    void dress_window();
    // Opens the window on the first call, held or not; then shows the raster
    // if it changed or the window was exposed. False once there is no window to
    // show it in, for the reason that window_failure() then gives.
    bool present_screen(DisplayPause& pause, const Raster& raster);
    const std::string& window_failure() const { return window_failure_; }
    // Alt+Enter: each press a step, all taken at the next presentation.
    void request_display_step() { ++steps_requested_; }
    // Uncovered, restored or moved back on screen: over SDL2 nothing repaints
    // the window from its surface, so the next presentation shows all of it.
    void window_exposed() { exposed_ = true; }
    void hide_pointer();

  private:
    bool set_mode(int step);
    void show(const Raster& raster);

    SDL_Surface* surface_ = nullptr;
    SDL_Cursor* pointer_ = nullptr;
    MappedPalette mapped_palette_{};
    std::vector<VideoMode> full_screen_modes_;
    bool modes_known_ = false;
    int step_ = 0;  // 0 the window, k the k-th full-screen mode
    int steps_requested_ = 0;
    int cover_checks_left_ = 0;     // presentations that look at a new full screen
    bool surface_current_ = false;  // the surface holds shown_version_
    bool exposed_ = false;
    std::uint64_t shown_version_ = 0;
    std::string window_failure_;
};

}  // namespace mapgen
