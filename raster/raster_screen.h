#pragma once

#include <cstdint>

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
    // A box as draw_box was given it.
    struct HeldBox {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int colour = 0;
        BoxSides rounded() const;
    };
    // What the raster worked out for the last box painted with its fill,
    // and what from: the floats' bits, as equal bits round alike. The next
    // box down a column has the same.
    struct Column {
        std::uint32_t x1 = 0, x2 = 0, x = 0;
        Raster::BoxColumns columns;
    };

    void blank();
    void draw_held_box();
    void hold_box_after_the_held_one(float x1, float y1, float x2, float y2, int colour);
    void fill_held_box_of_another_column(float x, float y, int fill_colour, int border_colour);

    Raster raster_;
    DisplayPause* display_;
    HeldBox held_box_;
    bool holding_box_ = false;
    // As worked out for a box at 0 (bits 0) with its seed there, in colour 0.
    Column column_{0, 0, 0, Raster::box_columns(0, 0, 0, 0, 0)};
    // The last box's second y, and what it rounds to.
    struct {
        std::uint32_t bits = 0;
        int rounded = 0;
    } last_y2_;
    // The raster's version when it was last all black.
    std::uint64_t black_at_ = raster_.version();
};

}  // namespace mapgen
