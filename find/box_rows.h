#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "find/visible_boxes.h"
#include "image/rgb_picture.h"

namespace mapgen {

// The narrowest inside of a box that is read, in pixels: a picture shown
// at least 256 by 192 pixels, its boxes 4 apart.
inline constexpr int SMALLEST_BOX = 3;

// Boxes that may lie hidden in a row, as under the mouse pointer drawn into
// a screenshot, one after another and in all.
inline constexpr int MOST_HIDDEN_TOGETHER = 4;
inline constexpr int MOST_HIDDEN_IN_A_ROW = 8;

// Boxes one after another in a row of pixels, left to right: where each
// box's middle is, NaN for one hidden under something else; of a longer
// run, its last GRID_COLUMNS.
struct BoxRow {
    int y;
    std::vector<double> middles;
    double pitch;
};

// Rows of boxes whose last box lies within two pixels, as far apart, are
// of the same grid.
using GridKey = std::pair<long, long>;
GridKey key_of(const BoxRow& row);

// Whether a length is the expected one, give or take scaling's rounding.
bool close_to(double value, double expected);

// Every run of at least `fewest` boxes in row y of the image, left to
// right: alike in width, at least `smallest_box` pixels inside, evenly
// spaced, thin white between neighbours, each of a map colour in its
// middle; a few may be hidden between two that are seen.
std::vector<BoxRow> box_rows(const RgbPicture& image, std::size_t y, std::size_t fewest,
                             int smallest_box = SMALLEST_BOX);

}  // namespace mapgen
