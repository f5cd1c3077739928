/*
 * Classifies a pixel by its nearest palette entry, searched over the whole palette, so a colour
 * closest to a non-map entry is refused however near a map colour lies.
 */
#include "find/palette_match.h"

#include "interfaces/palette.h"

namespace mapgen {

namespace {

// A box's middle, blurred or not, lies this near its palette colour.
constexpr int MAX_COLOUR_DISTANCE_SQUARED = 48 * 48;

}  // namespace

int nearest_palette_index(const std::uint8_t* rgb, int* distance_squared) {
    int best = 0;
    // Above the largest distance between byte colours, 3 * 255 * 255 = 195075.
    int best_distance = 1 << 30;
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        const Rgb& c = PALETTE[static_cast<std::size_t>(i)];
        const int dr = rgb[0] - c.r, dg = rgb[1] - c.g, db = rgb[2] - c.b;
        const int distance = dr * dr + dg * dg + db * db;
        // On a tie the lower index stays.
        if (distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    if (distance_squared != nullptr) *distance_squared = best_distance;
    return best;
}

bool map_colour(int index) {
    return index == COLOR_BLUE || index == COLOR_GREEN || index == COLOR_BROWN ||
           index == COLOR_YELLOW;
}

bool shows_map_colour(const std::uint8_t* rgb) {
    int distance = 0;
    const int index = nearest_palette_index(rgb, &distance);
    // Off by 27 in each channel gives 2187 and passes; 28 gives 2352, over 2304.
    return map_colour(index) && distance <= MAX_COLOUR_DISTANCE_SQUARED;
}

}  // namespace mapgen
