#pragma once

#include "map/map_program.h"

namespace mapgen {

// Every one of the 2600 entries alike.
inline bool same_cells(const CellMap& a, const CellMap& b) {
    for (int n = 1; n <= static_cast<int>(CELL_COUNT); ++n) {
        if (a[n] != b[n]) return false;
    }
    return true;
}

}  // namespace mapgen
