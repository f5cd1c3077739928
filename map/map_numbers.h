#pragma once

#include <array>

#include "interfaces/palette.h"

namespace mapgen {

// The numbers the map program is made of; searches that redo its draws
// or read its pictures without running it take them from here.

// A row sets ROW_SPAN cells and the next starts ROW_STRIDE further on, so
// the last cell of a row is the first of the next.
inline constexpr int ROW_STRIDE = 48;
inline constexpr int ROW_SPAN = 49;

// How many values each draw can give.
inline constexpr int LEFT_EDGE_CHOICES = 48;
inline constexpr int WIDTH_CHOICES = 10;
inline constexpr int EDGE_MOVE_CHOICES = 4;
inline constexpr int ROLL_CHOICES = 30;

// What each edge move does to the left and to the right edge.
struct EdgeShift {
    int left;
    int right;
};
inline constexpr std::array<EdgeShift, EDGE_MOVE_CHOICES> EDGE_MOVES = {{
    {-3, 0},
    {4, 0},
    {0, -3},
    {0, 4},
}};

inline constexpr int BAND_COUNT = 4;

struct BandBounds {
    float band_start;
    float band_limit;
};
inline constexpr std::array<BandBounds, BAND_COUNT> BANDS = {{
    {1, 600},
    {500, 1200},
    {1100, 1800},
    {1700, 2400},
}};

// A band's last row is the last whose start does not pass its limit.
constexpr int rows_of(const BandBounds& band) {
    return static_cast<int>(band.band_limit - band.band_start) / ROW_STRIDE + 1;
}
// The last cell a band sets, past its limit by the last row's span.
constexpr int last_cell_of(const BandBounds& band) {
    return static_cast<int>(band.band_start) + (rows_of(band) - 1) * ROW_STRIDE + ROW_SPAN - 1;
}
inline constexpr int LAST_GENERATED_CELL = last_cell_of(BANDS[BAND_COUNT - 1]);

// The colour code of a roll: 0 is sea, 1 to 30 land.
constexpr float colour_of_roll(float terrain_roll) {
    if (terrain_roll == 0) return COLOR_BLUE;
    if (terrain_roll < 24) return COLOR_GREEN;
    if (terrain_roll == 24) return COLOR_YELLOW;
    return COLOR_BROWN;
}

// The grid: a box every CELL_PITCH pixels, its side as long, the last
// box's corner at GRID_LIMIT on either axis.
inline constexpr int CELL_PITCH = 10;
inline constexpr int GRID_LIMIT = 480;
inline constexpr int GRID_SIDE = GRID_LIMIT / CELL_PITCH + 1;
inline constexpr int DRAWN_CELLS = GRID_SIDE * GRID_SIDE;

}  // namespace mapgen
