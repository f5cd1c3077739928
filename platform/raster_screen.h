#pragma once

#include "platform/raster.h"
#include "platform/screen.h"

class SharedFrame;

// Draws into a raster of its own and passes every change on to the display,
// when there is one.
class RasterScreen final : public Screen {
  public:
    explicit RasterScreen(SharedFrame* display = nullptr) : display_(display) {}

    void open_screen() override;
    void clear_screen() override;
    void draw_box(float x1, float y1, float x2, float y2, int colour) override;
    void boundary_fill(float x, float y, int fill_colour, int border_colour) override;

    const Raster& raster() const { return raster_; }

  private:
    void changed(const Rect& area);

    Raster raster_;
    SharedFrame* display_;
    // Everything drawn since the last clear; outside it the raster is black.
    Rect drawn_ = FULL_SCREEN;
};
