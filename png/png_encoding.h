#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mapgen {

class Raster;

// Palette indices, row-major, as a PNG file's bytes: 8-bit indexed colour
// over the 16-entry palette, so every pixel keeps its palette index.
std::vector<std::uint8_t> encode_indexed_png(int width, int height,
                                             std::span<const std::uint8_t> pixels);
std::vector<std::uint8_t> encode_indexed_png(const Raster& raster);

}  // namespace mapgen
