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
    // A box as draw_box was given it, its xs side by side to be compared
    // as one.
    struct HeldBox {
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        int colour = 0;
        BoxSides rounded() const;
        std::uint64_t xs() const;
    };
    // What the raster worked out for the last box painted with its fill,
    // and what from: the floats' bits, as equal bits round alike, and the
    // colours. The next box down a column has the same.
    struct Column {
        std::uint64_t xs = 0, seed_x_and_border = 0;
        Raster::BoxColumns columns;
    };
    // The last box's second y; and, when the raster painted it in one pass
    // from whole ys, its height and its seed's offset, so that two sums
    // tell the next box down the column (else NaN, which equals nothing).
    struct LastBox {
        std::uint32_t y2_bits = 0;
        float height = __builtin_nanf(""), seed_offset = __builtin_nanf("");
    };

    void blank();
    void draw_held_box();
    void hold_box_after_the_held_one(float x1, float y1, float x2, float y2, int colour);
    void fill_held_box_of_another_column(float x, float y, int fill_colour, int border_colour);
    // The next box the slow way: its ys rounded, and the raster's checks.
    void fill_held_box_of_the_column(float y, int fill_colour);

    Raster raster_;
    DisplayPause* display_;
    HeldBox held_box_;
    bool holding_box_ = false;
    // As worked out for a box at 0 (bits 0) with its seed there, in colour 0.
    Column column_{0, 0, Raster::box_columns(0, 0, 0, 0, 0)};
    LastBox last_box_;
    // The raster's version when it was last all black.
    std::uint64_t black_at_ = raster_.version();
};

}  // namespace mapgen
