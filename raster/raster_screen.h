#pragma once

#include "interfaces/screen.h"
#include "raster/raster.h"

namespace mapgen {

class DisplayPause;

// Draws into the raster that the display, when there is one, shows. Each
// box is held back until the next call: a fill seeded inside it, as every
// box of the map gets, is then painted together with it.
class RasterScreen final : public Screen {
  public:
    explicit RasterScreen(DisplayPause* display = nullptr) : display_(display) {}

    void open_screen() override;
    void clear_screen() override;
    void draw_box(float x1, float y1, float x2, float y2, int colour) override;
    void boundary_fill(float x, float y, int fill_colour, int border_colour) override;
    void finish_drawing() override {
        if (holding_box_) draw_held_box();
    }

    const Raster& raster() const { return raster_; }

  private:
    void blank();
    void draw_held_box();

    Raster raster_;
    DisplayPause* display_;
    BoxSides held_box_;
    bool holding_box_ = false;
    // The raster's version when it was last all black.
    std::uint64_t black_at_ = raster_.version();
};

}  // namespace mapgen
