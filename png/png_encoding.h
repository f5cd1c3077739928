#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mapgen {

class Raster;

// zlib's level and the tuning of its matches (deflateTune) for the image data.
struct DeflateSettings {
    int level, good_length, max_lazy, nice_length, max_chain;
};
// Chosen by bench/png_bench: the fastest that keeps a run's pictures
// under 2,000 bytes.
inline constexpr DeflateSettings PICTURE_DEFLATE{4, 4, 16, 258, 16};

// Palette indices (0..15), row-major, as a PNG file's bytes: 4-bit indexed
// colour over the 16-entry palette, rows unfiltered, so every pixel keeps
// its palette index.
std::vector<std::uint8_t> encode_indexed_png(int width, int height,
                                             std::span<const std::uint8_t> pixels);
std::vector<std::uint8_t> encode_indexed_png(const Raster& raster,
                                             DeflateSettings settings = PICTURE_DEFLATE);

}  // namespace mapgen
