#pragma once

#include <cstdint>
#include <vector>

namespace mapgen {

class Raster;

// The raster as a PNG file's bytes: 8-bit indexed colour over the 16-entry
// palette, so every pixel keeps its palette index.
std::vector<std::uint8_t> encode_indexed_png(const Raster& raster);

}  // namespace mapgen
