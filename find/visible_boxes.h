#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "map/map_numbers.h"
#include "raster/raster.h"

namespace mapgen {

// The boxes a picture shows: 49 columns of 48, the 49th row of boxes lying
// below the screen.
inline constexpr int GRID_COLUMNS = GRID_SIDE;
inline constexpr int GRID_ROWS = GRID_SIDE;
// The rows of boxes whose top lies on the screen.
inline constexpr int VISIBLE_ROWS = (SCREEN_HEIGHT + CELL_PITCH - 1) / CELL_PITCH;
inline constexpr std::size_t LAST_DRAWN_CELL = DRAWN_CELLS;
static_assert(VISIBLE_ROWS == GRID_ROWS - 1, "the last row of boxes lies below the screen");

// The palette index each visible box is filled with, column by column, or
// HIDDEN_BOX where something in front of the picture hides it.
inline constexpr std::uint8_t HIDDEN_BOX = 0;
using VisibleBoxes = std::array<std::uint8_t, GRID_COLUMNS * VISIBLE_ROWS>;

// Cells run down each column, so the hidden row holds every 49th.
inline bool cell_visible(std::size_t cell) {
    return cell >= 1 && cell <= LAST_DRAWN_CELL && cell % GRID_ROWS != 0;
}
// Where a visible cell's box is in VisibleBoxes.
inline std::size_t box_of_cell(std::size_t cell) {
    const std::size_t column = (cell - 1) / GRID_ROWS;
    return column * VISIBLE_ROWS + (cell - 1) % GRID_ROWS;
}

}  // namespace mapgen
