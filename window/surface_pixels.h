#pragma once

#include <array>
#include <cstdint>

#include "interfaces/palette.h"

namespace mapgen {

class Raster;

// Each palette index's colour as the destination surface stores it.
using MappedPalette = std::array<std::uint32_t, PALETTE_SIZE>;

// Writes the whole raster as 32-bit pixels: `top_left` is where its first
// pixel goes, `pitch` the bytes from one destination row to the next.
void write_surface_pixels(const Raster& raster, const MappedPalette& colours,
                          std::uint8_t* top_left, int pitch);

}  // namespace mapgen
