#pragma once

#include <optional>

#include "find/box_rows.h"
#include "find/visible_boxes.h"
#include "image/rgb_picture.h"

namespace mapgen {

// Pixels of an image, inclusive.
struct PixelArea {
    int left, top, right, bottom;
};

// The most of a grid an image shows that holds no whole picture, and
// where the boxes not read lie.
struct GridPart {
    int columns = 0;   // with a box read, of GRID_COLUMNS
    int rows = 0;      // of VISIBLE_ROWS
    int boxes = 0;     // read, of GRID_COLUMNS * VISIBLE_ROWS
    double pitch = 0;  // pixels from a box's middle to the next
    PixelArea area{};
    // Boxes of another colour in their middles, where every row and column
    // was read.
    int hidden = 0;
    // Beyond which of the image's edges the rest lies: only an edge the
    // grid reaches.
    bool cut_left = false, cut_top = false, cut_right = false, cut_bottom = false;
    // Rows missing above or below a grid that reaches no edge there.
    bool rows_above_or_below = false;
    // Where boxes not read lie together within the image, as under a window.
    std::optional<PixelArea> covered;
    // Boxes not read spread over the grid, as blur or compression leaves.
    int spread = 0;
    // How far the grid is turned, in degrees, when it is.
    double turned_degrees = 0;
};

// The biggest part of a grid among runs of a few boxes or more, gathered
// row by row, so that memory does not grow with the rows it holds.
std::optional<GridPart> biggest_part(const RgbPicture& image);

// What a grid read whole, but with too many boxes of another colour,
// shows: where those boxes lie.
GridPart covered_grid(const VisibleBoxes& boxes, const PixelArea& area);

// Boxes nearer together than this are too small to read, however scaled:
// a picture shown at 40% is 4 apart, and rounding takes off a little.
inline constexpr double TOO_SMALL_PITCH = SMALLEST_BOX + 0.9;

// Boxes too small to read, in rows as long as a grid's: how far apart most
// are, and about how many there are.
struct SmallBoxes {
    double pitch;
    int boxes;
};
std::optional<SmallBoxes> small_boxes(const RgbPicture& image);

}  // namespace mapgen
