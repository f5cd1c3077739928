#pragma once

#include <string>

#include "find/picture_grid.h"

namespace mapgen {

// Why the image holds no picture that can be read, as far as the grid
// reading tells: part of a grid cut off, covered, turned or too blurred,
// boxes too small, or nothing like a grid. One line, after the file's name.
std::string why_no_picture(const GridReading& reading);

}  // namespace mapgen
