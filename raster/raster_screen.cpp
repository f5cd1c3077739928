#include "raster/raster_screen.h"

#include <cstdint>

#include "interfaces/palette.h"
#include "interfaces/rounding.h"
#include "raster/display_pause.h"

namespace mapgen {

namespace {

// The builtin: emscripten's libc++ 13 has no std::bit_cast.
std::uint32_t bits(float v) {
    return __builtin_bit_cast(std::uint32_t, v);
}

}  // namespace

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
    if (holding_box_) [[unlikely]]
        return hold_box_after_the_held_one(x1, y1, x2, y2, colour);
    held_box_ = {x1, y1, x2, y2, colour};
    holding_box_ = true;
}

// One box is held at a time: the one before is drawn now.
void RasterScreen::hold_box_after_the_held_one(float x1, float y1, float x2, float y2, int colour) {
    draw_held_box();
    draw_box(x1, y1, x2, y2, colour);
}

void RasterScreen::boundary_fill(float x, float y, int fill_colour, int border_colour) {
    const HeldBox& box = held_box_;
    if (!holding_box_ || bits(box.x1) != column_.x1 || bits(box.x2) != column_.x2 ||
        bits(x) != column_.x || box.colour != column_.columns.colour ||
        border_colour != column_.columns.border) [[unlikely]] {
        return fill_held_box_of_another_column(x, y, fill_colour, border_colour);
    }
    holding_box_ = false;
    // A box's top is most often the bottom of the one before.
    const int y1 = bits(box.y1) == last_y2_.bits ? last_y2_.rounded : round_to_int(box.y1);
    last_y2_ = {bits(box.y2), round_to_int(box.y2)};
    raster_.draw_column_box_then_fill(column_.columns, y1, last_y2_.rounded, round_to_int(y),
                                      fill_colour);
}

// The slow way of boundary_fill: with no box held, or one whose columns are
// still to be worked out.
void RasterScreen::fill_held_box_of_another_column(float x, float y, int fill_colour,
                                                   int border_colour) {
    if (!holding_box_) {
        return raster_.boundary_fill(round_to_int(x), round_to_int(y), fill_colour, border_colour);
    }
    const HeldBox& box = held_box_;
    column_ = {bits(box.x1), bits(box.x2), bits(x),
               Raster::box_columns(round_to_int(box.x1), round_to_int(box.x2), round_to_int(x),
                                   box.colour, border_colour)};
    boundary_fill(x, y, fill_colour, border_colour);
}

BoxSides RasterScreen::HeldBox::rounded() const {
    return {round_to_int(x1), round_to_int(y1), round_to_int(x2), round_to_int(y2), colour};
}

void RasterScreen::draw_held_box() {
    holding_box_ = false;
    const BoxSides box = held_box_.rounded();
    raster_.draw_box(box.x1, box.y1, box.x2, box.y2, box.colour);
}

}  // namespace mapgen
