#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/full_screen_modes.h"

class DisplayPause;
class Raster;

// The window: shows the raster one pixel per pixel, in a window or
// centred on a full screen.
class SdlDisplay {
  public:
    SdlDisplay();
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // Caption, icon and pointer; before the window opens.
    void dress_window();
    // Opens the window on the first call; then shows the raster if it changed.
    void present_screen(DisplayPause& pause, const Raster& raster);
    // Alt+Enter: taken at the next presentation.
    void request_display_step() { step_requested_ = true; }
    void hide_pointer();

  private:
    bool set_mode(int step);
    void show(const Raster& raster);

    SDL_Surface* surface_ = nullptr;
    SDL_Cursor* pointer_ = nullptr;
    std::array<std::uint32_t, 16> mapped_palette_{};
    std::vector<VideoMode> full_screen_modes_;
    bool modes_known_ = false;
    int step_ = 0;  // 0 the window, k the k-th full-screen mode
    bool step_requested_ = false;
    bool shown_once_ = false;
    std::uint64_t shown_version_ = 0;
};
