#pragma once

#include "platform/raster.h"
#include "platform/screen.h"

class DisplayPause;

// Draws into the raster that the display, when there is one, shows.
class RasterScreen final : public Screen {
  public:
    explicit RasterScreen(DisplayPause* display = nullptr) : display_(display) {}

    void open_screen() override;
    void clear_screen() override;
    void draw_box(float x1, float y1, float x2, float y2, int colour) override;
    void boundary_fill(float x, float y, int fill_colour, int border_colour) override;

    const Raster& raster() const { return raster_; }

  private:
    void changed(const Rect& area) { drawn_ = drawn_.united(area); }

    Raster raster_;
    DisplayPause* display_;
    // Everything drawn since the last clear; outside it the raster is black.
    Rect drawn_ = FULL_SCREEN;
};
