#pragma once

#include <optional>
#include <vector>

#include "find/visible_boxes.h"
#include "image/rgb_picture.h"

namespace mapgen {

// Pixels of an image, inclusive.
struct PixelArea {
    int left, top, right, bottom;
};

// A finished picture of the program in an image: its boxes, and the pixels
// they cover.
struct FoundPicture {
    VisibleBoxes boxes;
    PixelArea area;
};

// The most of a grid an image shows that holds no whole picture.
struct GridPart {
    int columns;   // boxes across, of GRID_COLUMNS
    int rows;      // rows of boxes, of VISIBLE_ROWS
    double pitch;  // pixels from a box's middle to the next
    PixelArea area;
    int hidden;  // boxes of another colour in their middles
    // Whether rows of boxes are missing between those seen.
    bool gaps;
    // The image edges it reaches, where the rest of it may lie beyond.
    bool at_left, at_top, at_right, at_bottom;
};

struct GridReading {
    // Top to bottom, and left to right at the same height.
    std::vector<FoundPicture> pictures;
    // When there is none: the most of a grid seen, or else how far apart
    // boxes too small to read are.
    std::optional<GridPart> part;
    std::optional<double> too_small_pitch;
};

// Finds each finished picture of the program in the image, at any scale
// from one screen pixel a raster pixel up, scaled nearest or smoothly: by
// its white grid of 49 boxes across and 48 down, each read near its centre
// as the nearest palette colour. Pictures side by side or one above
// another are found each on its own.
GridReading read_pictures(const RgbPicture& image);

}  // namespace mapgen
