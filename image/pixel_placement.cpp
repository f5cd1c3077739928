/*
 * Turns an EXIF orientation into index arithmetic, so that rows can be moved between the stored
 * and the shown layout one at a time. The constructor works out a start and two steps, counted in
 * shown pixels. place_row and take_row then walk the same indices in opposite directions of
 * copying, and neither changes the object. Both trust the caller for y and for buffers of full
 * size.
 */
#include "image/pixel_placement.h"

#include <cstring>

namespace mapgen {

namespace {

constexpr std::ptrdiff_t PIXEL_BYTES = 3;

std::size_t row_bytes(std::size_t width) {
    return width * static_cast<std::size_t>(PIXEL_BYTES);
}

}  // namespace

PixelPlacement::PixelPlacement(int orientation, std::size_t stored_width, std::size_t stored_height)
    : as_stored_(orientation < 2 || orientation > 8),
      stored_width_(stored_width),
      stored_height_(stored_height) {
    // The steps below are in units of the shown width, so the swap has to be settled before them.
    const bool turned = orientation >= 5 && orientation <= 8;
    shown_width_ = turned ? stored_height : stored_width;
    shown_height_ = turned ? stored_width : stored_height;
    const auto w = static_cast<std::ptrdiff_t>(shown_width_);
    const auto last_column = w - 1;
    const auto last_row = static_cast<std::ptrdiff_t>(shown_height_) - 1;
    switch (orientation) {
        case 2:  // mirrored left to right
            start_ = last_column, step_x_ = -1, step_y_ = w;
            break;
        case 3:  // turned half round
            start_ = last_row * w + last_column, step_x_ = -1, step_y_ = -w;
            break;
        case 4:  // mirrored top to bottom
            start_ = last_row * w, step_x_ = 1, step_y_ = -w;
            break;
        case 5:  // mirrored across the diagonal from the top left
            start_ = 0, step_x_ = w, step_y_ = 1;
            break;
        // For 3x2 stored, shown is 2x3: start 1, steps 2 and -1. Stored row 0 goes to pixels 1, 3,
        // 5, the right column downwards, and row 1 to 0, 2, 4.
        case 6:  // a quarter turn clockwise to show it
            start_ = last_column, step_x_ = w, step_y_ = -1;
            break;
        case 7:  // mirrored across the other diagonal
            start_ = last_row * w + last_column, step_x_ = -w, step_y_ = -1;
            break;
        case 8:  // a quarter turn anticlockwise to show it
            start_ = last_row * w, step_x_ = -w, step_y_ = 1;
            break;
        default:
            start_ = 0, step_x_ = 1, step_y_ = w;
    }
}

void PixelPlacement::place_row(std::size_t y, const std::uint8_t* row, std::uint8_t* shown) const {
    std::ptrdiff_t at = start_ + static_cast<std::ptrdiff_t>(y) * step_y_;
    // Only here are a row's pixels sure to be adjacent and in order, so one copy does for them
    // all.
    if (as_stored()) {
        std::memcpy(shown + at * PIXEL_BYTES, row, row_bytes(stored_width_));
        return;
    }
    // The index is stepped once more after the last pixel but not used, so it may end outside the
    // picture, even below zero.
    for (const std::uint8_t* pixel = row; pixel != row + row_bytes(stored_width_);
         pixel += PIXEL_BYTES, at += step_x_) {
        std::memcpy(shown + at * PIXEL_BYTES, pixel, PIXEL_BYTES);
    }
}

void PixelPlacement::take_row(std::size_t y, const std::uint8_t* shown, std::uint8_t* row) const {
    std::ptrdiff_t at = start_ + static_cast<std::ptrdiff_t>(y) * step_y_;
    for (std::uint8_t* pixel = row; pixel != row + row_bytes(stored_width_);
         pixel += PIXEL_BYTES, at += step_x_) {
        std::memcpy(pixel, shown + at * PIXEL_BYTES, PIXEL_BYTES);
    }
}

}  // namespace mapgen
