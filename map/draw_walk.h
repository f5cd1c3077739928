#pragma once

#include <cstddef>

#include "map/map_numbers.h"

namespace mapgen {

// The order of the generator's draws, written once for the generator and
// for the searches that count or replay its draws as integers. A band
// draws its strip's two edges, then each of its rows an edge move and the
// row's cells. The walk says what comes after what; the walker does each
// step its own way:
//   strip()     the band's two edge draws
//   edge_move() the row's move draw, and the edges moved by it
//   cells()     the row's cells; false ends the walk at once
//   next_row()  on to the next row; false once the band has ended
// The walker counts the band's rows itself: the generator by its own
// float loop, an integer walker by rows_of.
template <class Walker>
bool walk_band(Walker& walker) {
    walker.strip();
    do {
        walker.edge_move();
        if (!walker.cells()) return false;
    } while (walker.next_row());
    return true;
}

// The bands in their order; start_band(band) comes before each band's
// walk and end_band() after it.
template <class Walker>
bool walk_bands(Walker& walker) {
    for (std::size_t band = 0; band < BAND_COUNT; ++band) {
        walker.start_band(band);
        if (!walk_band(walker)) return false;
        walker.end_band();
    }
    return true;
}

}  // namespace mapgen
