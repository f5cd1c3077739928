#pragma once

#include <cstdint>
#include <vector>

#include "find/visible_boxes.h"

namespace mapgen {

// Every random state, of all 2^24, from which the map program's generator
// fills the visible boxes so, in ascending order. The first draws decide
// where the first rows' strips lie, which a picture shows plainly, so only
// the states whose first draws could give those strips are tried; the
// states that then match the whole first band are checked against every
// box with the program's own generator.
std::vector<std::uint32_t> states_drawing(const VisibleBoxes& boxes);

// How much work states_drawing does for these boxes, in first draws
// followed: about 2^24 for a picture whose first row is sea alone, the
// costliest; found quickly, from the first row alone.
std::uint64_t search_work(const VisibleBoxes& boxes);

}  // namespace mapgen
