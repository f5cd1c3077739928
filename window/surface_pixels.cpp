/*
 * Unpacks the raster's words into mapped 32-bit colours, row by row.
 */
#include "window/surface_pixels.h"

#include "raster/raster.h"

namespace mapgen {

void write_surface_pixels(const Raster& raster, const MappedPalette& colours,
                          std::uint8_t* top_left, int pitch) {
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        // Restarting from `pitch` each row skips any padding after the pixels.
        auto* out =
            reinterpret_cast<std::uint32_t*>(top_left + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int w = 0; w < Raster::WORDS_PER_ROW; ++w) {
            // The lowest byte is the leftmost pixel; 0x1C & 15 picks colour 12.
            const std::uint64_t word = raster.word(y, w);
            // A fill's marker shows as its fill colour.
            for (int b = 0; b < PIXELS_PER_WORD; ++b) *out++ = colours[(word >> (8 * b)) & 15];
        }
    }
}

}  // namespace mapgen
