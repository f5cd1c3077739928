#pragma once

#include <optional>

#include "find/rgb_picture.h"
#include "find/visible_boxes.h"

namespace mapgen {

// Finds a finished picture of the program anywhere in the image, at any
// scale from one screen pixel a raster pixel up, scaled nearest or
// smoothly: by its white grid of 49 boxes across and 48 down, each read
// near its centre as the nearest palette colour. Nothing when no such grid
// of land and sea is there.
std::optional<VisibleBoxes> find_visible_boxes(const RgbPicture& image);

}  // namespace mapgen
