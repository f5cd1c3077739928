#pragma once

#include <optional>
#include <vector>

#include "find/grid_part.h"
#include "find/visible_boxes.h"
#include "image/rgb_picture.h"

namespace mapgen {

// A finished picture of the program in an image: its boxes, and the pixels
// they cover.
struct FoundPicture {
    VisibleBoxes boxes;
    PixelArea area;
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
