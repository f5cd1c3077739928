/*
 * Turns what a grid reading found into one line telling why no picture could be read.
 * why_no_picture tries the findings from the most telling to the least: a part of a grid, then
 * boxes too small, then nothing like a grid. The small helpers word the pieces, and rest_of picks
 * the cause when rows or columns are missing. Nothing is kept between calls.
 */
#include "render/missing_picture.h"

#include <cstdio>

#include "find/box_rows.h"
#include "map/map_numbers.h"
#include "raster/raster.h"

namespace mapgen {

namespace {

// The smallest picture the boxes of which are read.
constexpr int SMALLEST_PITCH = SMALLEST_BOX + 1;
// The division comes first, in whole numbers, so this counts the cells across the screen and gives
// each the smallest pitch.
constexpr int SMALLEST_WIDTH = SCREEN_WIDTH / CELL_PITCH * SMALLEST_PITCH;
constexpr int SMALLEST_HEIGHT = SCREEN_HEIGHT / CELL_PITCH * SMALLEST_PITCH;

// Three significant digits, not three decimals: 6.5 stays "6.5" and 12.3456 becomes "12.3".
std::string pixels(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

std::string where(const PixelArea& area) {
    return "at x " + std::to_string(area.left) + " to " + std::to_string(area.right) + ", y " +
           std::to_string(area.top) + " to " + std::to_string(area.bottom);
}

std::string smallest_read() {
    return "boxes are read from " + std::to_string(SMALLEST_BOX) + " pixels across and " +
           std::to_string(SMALLEST_PITCH) + " apart, a picture shown " +
           std::to_string(SMALLEST_WIDTH) + " by " + std::to_string(SMALLEST_HEIGHT) +
           " pixels or larger";
}

// "all 49" or "only 30 of the 49".
std::string how_many(int seen, int whole) {
    return seen >= whole ? "all " + std::to_string(whole)
                         : "only " + std::to_string(seen) + " of the " + std::to_string(whole);
}

// Where the rest of the grid lies: beyond an edge of the image it reaches,
// on the side that lacks boxes, or under something in front of it.
std::string rest_of(const GridPart& part) {
    const bool columns_missing = part.columns < GRID_COLUMNS;
    const bool rows_missing = part.rows < VISIBLE_ROWS;
    std::string edges;
    // Joins the edges with "and": a part short of both columns and rows that touches the left and
    // the bottom gives "left and bottom". Touching an edge counts only when that direction lacks
    // boxes, since a whole row of columns may reach the edge uncut.
    const auto edge = [&](bool cut, const char* name) {
        if (cut) edges += std::string(edges.empty() ? "" : " and ") + name;
    };
    edge(columns_missing && part.at_left, "left");
    edge(columns_missing && part.at_right, "right");
    edge(rows_missing && part.at_top, "top");
    edge(rows_missing && part.at_bottom, "bottom");
    // Gaps win over edges: a grid both cut off and covered in between is told as covered.
    if (part.gaps) return "rows between are covered by something in front of it";
    // Every box is there, yet no picture was read from them.
    if (!columns_missing && !rows_missing) {
        return "its rows or columns of boxes are not evenly spaced, as a picture's are: it is "
               "distorted, or too blurred to read";
    }
    if (!edges.empty()) return "it is cut off at the image's " + edges + " edge";
    return "the rest is covered by something in front of it, or not drawn yet";
}

}  // namespace

std::string why_no_picture(const GridReading& reading) {
    // hidden is looked at first, so the count of columns and rows is given only for a part with no
    // hidden boxes.
    if (const auto& part = reading.part) {
        if (part->hidden > 0) {
            return "shows mapgen's grid of " + std::to_string(GRID_COLUMNS) + " by " +
                   std::to_string(VISIBLE_ROWS) + " boxes " + where(part->area) + ", but " +
                   std::to_string(part->hidden) +
                   " of its boxes show no colour of land or sea (a few may, as under a mouse "
                   "pointer): something covers it, or it is too blurred to read";
        }
        return "shows no whole picture of mapgen: " + how_many(part->columns, GRID_COLUMNS) +
               " columns and " + how_many(part->rows, VISIBLE_ROWS) + " rows of its boxes, " +
               pixels(part->pitch) + " pixels apart, " + where(part->area) + ": " + rest_of(*part);
    }
    if (reading.too_small_pitch) {
        return "shows mapgen's boxes too small to read, " + pixels(*reading.too_small_pitch) +
               " pixels apart: " + smallest_read();
    }
    return "shows no finished picture of mapgen: no grid of " + std::to_string(GRID_COLUMNS) +
           " by " + std::to_string(VISIBLE_ROWS) + " boxes of land and sea, nor part of one (" +
           smallest_read() + ")";
}

}  // namespace mapgen
