#include "raster/raster_screen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "interfaces/palette.h"
#include "interfaces/rounding.h"
#include "raster/box_paint.h"
#include "raster/display_pause.h"

namespace mapgen {

namespace {

// The builtin: emscripten's libc++ 13 has no std::bit_cast.
std::uint32_t bits(float v) {
    return __builtin_bit_cast(std::uint32_t, v);
}

std::uint64_t seed_x_and_border(float x, int border) {
    return bits(x) | std::uint64_t{static_cast<std::uint32_t>(border)} << 32;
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
    held_box_ = {x1, x2, y1, y2, colour};
    holding_box_ = true;
}

// One box is held at a time: the one before is drawn now.
void RasterScreen::hold_box_after_the_held_one(float x1, float y1, float x2, float y2, int colour) {
    draw_held_box();
    draw_box(x1, y1, x2, y2, colour);
}

void RasterScreen::boundary_fill(float x, float y, int fill_colour, int border_colour) {
    const HeldBox& box = held_box_;
    if (!holding_box_ || box.xs() != column_.xs ||
        seed_x_and_border(x, border_colour) != column_.seed_x_and_border ||
        box.colour != column_.columns.colour) [[unlikely]] {
        return fill_held_box_of_another_column(x, y, fill_colour, border_colour);
    }
    holding_box_ = false;
    const LastBox& last = last_box_;
    // The next box down: its ys whole, as the last box's were, and so far
    // apart. Each sum is exact, and so is each compare, x87's too.
    if (bits(box.y1) == last.y2_bits && box.y2 == box.y1 + last.height &&
        y == box.y1 + last.seed_offset && raster_.draw_next_box_down(column_.columns, fill_colour))
        [[likely]] {
        last_box_.y2_bits = bits(box.y2);
        return;
    }
    fill_held_box_of_the_column(y, fill_colour);
}

namespace {

// Whole, and small enough that sums of a few hundred such stay exact.
bool small_whole(float v) {
    return std::fabs(v) < 0x1p20f && static_cast<float>(static_cast<int>(v)) == v;
}

}  // namespace

void RasterScreen::fill_held_box_of_the_column(float y, int fill_colour) {
    const HeldBox& box = held_box_;
    const bool one_pass = raster_.draw_column_box_then_fill(
        column_.columns, round_to_int(box.y1), round_to_int(box.y2), round_to_int(y), fill_colour);
    const bool down =
        one_pass && box.y2 > box.y1 && small_whole(box.y1) && small_whole(box.y2) && small_whole(y);
    const float no_box = __builtin_nanf("");
    last_box_ = {bits(box.y2), down ? box.y2 - box.y1 : no_box, down ? y - box.y1 : no_box};
}

// The slow way of boundary_fill: with no box held, or one whose columns are
// still to be worked out.
void RasterScreen::fill_held_box_of_another_column(float x, float y, int fill_colour,
                                                   int border_colour) {
    if (!holding_box_) {
        return raster_.boundary_fill(round_to_int(x), round_to_int(y), fill_colour, border_colour);
    }
    const HeldBox& box = held_box_;
    column_ = {box.xs(), seed_x_and_border(x, border_colour),
               Raster::box_columns(round_to_int(box.x1), round_to_int(box.x2), round_to_int(x),
                                   box.colour, border_colour)};
    boundary_fill(x, y, fill_colour, border_colour);
}

std::uint64_t RasterScreen::HeldBox::xs() const {
    static_assert(offsetof(HeldBox, x2) == offsetof(HeldBox, x1) + sizeof x1);
    std::uint64_t both;
    std::memcpy(&both, &x1, sizeof both);
    return both;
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
