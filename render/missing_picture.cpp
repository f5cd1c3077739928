/*
 * Turns a grid reading into the one line that tells why an image gave no readable picture.
 * why_no_picture picks between three kinds of result: part of a grid, boxes too close together, or
 * no grid at all. For a part, it states what was seen, and rest_of adds the likely causes. The
 * small helpers above return phrases without a final stop, so that they can be joined inside a
 * longer sentence. Nothing is stored between calls.
 */
#include "render/missing_picture.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "find/box_rows.h"
#include "map/map_numbers.h"
#include "raster/raster.h"

namespace mapgen {

namespace {

// The smallest picture the boxes of which are read.
constexpr int SMALLEST_PITCH = SMALLEST_BOX + 1;
// The division comes first and drops any remainder, so this is the number of whole cell pitches
// across the screen times the smallest pitch. Multiplying first could count a fraction of a cell.
// The height works alike.
constexpr int SMALLEST_WIDTH = SCREEN_WIDTH / CELL_PITCH * SMALLEST_PITCH;
constexpr int SMALLEST_HEIGHT = SCREEN_HEIGHT / CELL_PITCH * SMALLEST_PITCH;

// Three significant digits with no trailing zeros: 12.345 gives "12.3" and 7 gives "7".
std::string pixels(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

std::string where(const PixelArea& area) {
    return "at x " + std::to_string(area.left) + " to " + std::to_string(area.right) + ", y " +
           std::to_string(area.top) + " to " + std::to_string(area.bottom);
}

// Shared by the "too small" and "no grid" messages, so both quote the same limits.
std::string smallest_read() {
    return "boxes are read from " + std::to_string(SMALLEST_BOX) + " pixels across and " +
           std::to_string(SMALLEST_PITCH) + " apart, a picture shown " +
           std::to_string(SMALLEST_WIDTH) + " by " + std::to_string(SMALLEST_HEIGHT) +
           " pixels or larger";
}

// "all 49" or "only 30 of the 49".
std::string how_many(int seen, int whole) {
    // A count above the whole also reads as "all", so the message can't say "only 50 of the 49".
    return seen >= whole ? "all " + std::to_string(whole)
                         : "only " + std::to_string(seen) + " of the " + std::to_string(whole);
}

// The sign goes into the word and the size into the number: -2.34 gives "2.3° clockwise". Zero
// would read as clockwise, so rest_of calls this only for a value other than 0.
std::string turned(double degrees) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", std::fabs(degrees));
    return std::string("it is turned by about ") + text + "\u00b0 " +
           (degrees > 0 ? "anticlockwise" : "clockwise") + ": straighten it";
}

std::string spread(int boxes) {
    return std::to_string(boxes) +
           " boxes spread over it are not read: it is too blurred or too compressed to read";
}

// What the finder saw where the rest of the grid would be, each reason of
// its own boxes.
std::string rest_of(const GridPart& part) {
    // A turn is reported alone, before the other findings are looked at.
    if (part.turned_degrees != 0) return turned(part.turned_degrees);
    std::vector<std::string> reasons;
    std::vector<std::string> edges;
    for (const auto& [cut, name] : {std::pair{part.cut_left, "left"},
                                    {part.cut_right, "right"},
                                    {part.cut_top, "top"},
                                    {part.cut_bottom, "bottom"}}) {
        if (cut) edges.emplace_back(name);
    }
    if (!edges.empty()) {
        std::string text = "it is cut off at the image's ";
        for (std::size_t i = 0; i < edges.size(); ++i) {
            // Joins as prose: left, top and bottom give "left, top and bottom edges", and a single
            // one gives "left edge".
            text += (i == 0 ? "" : i + 1 == edges.size() ? " and " : ", ") + edges[i];
        }
        reasons.push_back(text + (edges.size() == 1 ? " edge" : " edges"));
    }
    if (part.rows_above_or_below) {
        reasons.push_back(
            "its other rows, above or below, are covered by something in front of it");
    }
    if (part.covered) {
        reasons.push_back("the boxes " + where(*part.covered) +
                          " are covered by something in front of it");
    }
    if (part.spread > 0) reasons.push_back(spread(part.spread));
    // This test needs the empty list: with no other cause found and at least a full grid's number
    // of boxes seen, what remains is their spacing. With fewer boxes, the fallback below speaks of
    // the missing ones.
    if (reasons.empty() && part.boxes >= GRID_COLUMNS * VISIBLE_ROWS) {
        return "its rows or columns of boxes are not evenly spaced, as a picture's are: it is "
               "distorted";
    }
    if (reasons.empty()) return "the rest is covered by something in front of it, or not drawn yet";
    std::string text;
    // Several causes can hold at once, so they are listed in the order found, parted by "; ".
    for (const std::string& reason : reasons) text += (text.empty() ? "" : "; ") + reason;
    return text;
}

}  // namespace

// The order of the tests matters: a part of a grid is the most telling result, so it is reported
// even if a too small pitch is set as well.
std::string why_no_picture(const GridReading& reading) {
    if (const auto& part = reading.part) {
        // Here the message speaks of boxes without a colour, not of missing rows and columns, so
        // it gives the covered area or the spread count itself and doesn't go through rest_of.
        if (part->hidden > 0) {
            return "shows mapgen's grid of " + std::to_string(GRID_COLUMNS) + " by " +
                   std::to_string(VISIBLE_ROWS) + " boxes " + where(part->area) + ", but " +
                   std::to_string(part->hidden) +
                   " of its boxes show no colour of land or sea (a few may, as under a mouse "
                   "pointer): " +
                   (part->covered ? "those " + where(*part->covered) +
                                        " are covered by something in front of it"
                                  : spread(part->spread));
        }
        return "shows no whole picture of mapgen: " + std::to_string(part->boxes) + " of its " +
               std::to_string(GRID_COLUMNS * VISIBLE_ROWS) + " boxes, in " +
               how_many(part->columns, GRID_COLUMNS) + " columns and " +
               how_many(part->rows, VISIBLE_ROWS) + " rows, " + pixels(part->pitch) +
               " pixels apart, " + where(part->area) + ": " + rest_of(*part);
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
