/*
 * Converts the frame's palette indices to 32-bit pixels, eight at a time, through the colour
 * table.
 */
#include "platform/frame_pixels.h"

#include <cstring>

#include "platform/raster.h"
#include "platform/shared_frame.h"

void frame_to_pixels(const SharedFrame& frame, const MappedPalette& colours, std::uint8_t* top_left,
                     int pitch) {
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        // The pitch counts bytes, so the row is found before the cast.
        auto* out =
            reinterpret_cast<std::uint32_t*>(top_left + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int w = 0; w < SharedFrame::WORDS_PER_ROW; ++w) {
            const std::uint64_t word = frame.word(y, w);
            std::uint8_t bytes[SharedFrame::PIXELS_PER_WORD];
            std::memcpy(bytes, &word, sizeof bytes);
            // The mask drops bits above the index, such as the marker bit that fills use.
            for (std::uint8_t b : bytes) *out++ = colours[b & 15];
        }
    }
}
