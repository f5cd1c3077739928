#pragma once

#include <vector>

#include "find/box_rows.h"

namespace mapgen {

// The rows of pixels read through one row of boxes, in order.
using BoxRowGroup = std::vector<const BoxRow*>;

// A row of boxes: where its middle lies, and the rows of pixels read
// through it; none where the rows of boxes either side tell where it is
// but no row of pixels through it was read, as where a JPEG's blocks blur
// every one of them.
struct RowOfBoxes {
    double middle;
    BoxRowGroup pixel_rows;
};

// Each row of boxes as the rows of pixels through it, in order. A thin
// line across a row of boxes parts its rows of pixels in two that still
// lie within one box's height: they are one row of boxes.
std::vector<RowOfBoxes> rows_of_boxes(const std::vector<BoxRow>& rows);

// Each row of boxes where the grid's pitch puts it, every row of pixels
// in the one it lies in: for rows of pixels so blurred around the lines,
// as by a JPEG's blocks, that where one row of boxes ends and the next
// begins cannot be told from them. It holds for one grid, not for
// pictures one above another.
std::vector<RowOfBoxes> rows_on_lattice(const std::vector<BoxRow>& rows);

}  // namespace mapgen
