#include "raster/raster_screen.h"

#include "interfaces/palette.h"
#include "interfaces/rounding.h"
#include "raster/display_pause.h"

namespace mapgen {

void RasterScreen::blank() {
    holding_box_ = false;  // it would be cleared at once
    raster_.fill_rect(FULL_SCREEN, COLOR_BLACK);
    black_at_ = raster_.version();
}

void RasterScreen::open_screen() {
    if (display_ == nullptr) return blank();
    display_->hold_display();
    blank();
    display_->release_display();
}

void RasterScreen::clear_screen() {
    // Nothing drawn since it was black: the second clear of every cycle.
    if (raster_.version() != black_at_) {
        blank();
    } else {
        holding_box_ = false;
    }
}

void RasterScreen::draw_box(float x1, float y1, float x2, float y2, int colour) {
    const BoxSides box{round_to_int(x1), round_to_int(y1), round_to_int(x2), round_to_int(y2),
                       colour};
    if (!holding_box_) {
        held_box_ = box;
        holding_box_ = true;
        return;
    }
    // One box is held at a time: the one before is drawn now.
    const BoxSides before = held_box_;
    held_box_ = box;
    raster_.draw_box(before.x1, before.y1, before.x2, before.y2, before.colour);
}

void RasterScreen::boundary_fill(float x, float y, int fill_colour, int border_colour) {
    const int px = round_to_int(x), py = round_to_int(y);
    if (!holding_box_) return raster_.boundary_fill(px, py, fill_colour, border_colour);
    holding_box_ = false;
    raster_.draw_box_then_fill(held_box_, px, py, fill_colour, border_colour);
}

void RasterScreen::draw_held_box() {
    holding_box_ = false;
    raster_.draw_box(held_box_.x1, held_box_.y1, held_box_.x2, held_box_.y2, held_box_.colour);
}

}  // namespace mapgen
