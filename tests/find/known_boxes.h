#pragma once

#include <cstdint>

#include "find/visible_boxes.h"
#include "headless/program_generator.h"

namespace mapgen {

// The boxes the picture that `state` starts shows, from the program's own
// generator: what reading its image must give, and what the search is given.
inline VisibleBoxes boxes_of_state(std::uint32_t state) {
    ProgramGenerator generator;
    const CellMap& cells = generator.generate(state);
    VisibleBoxes boxes{};
    for (std::size_t n = 1; n <= LAST_DRAWN_CELL; ++n) {
        if (cell_visible(n)) boxes[box_of_cell(n)] = static_cast<std::uint8_t>(cells[n]);
    }
    return boxes;
}

}  // namespace mapgen
