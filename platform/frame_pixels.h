#pragma once

#include <array>
#include <cstdint>

#include "platform/palette.h"

class Raster;

// Each palette index's colour as the destination surface stores it.
using MappedPalette = std::array<std::uint32_t, PALETTE_SIZE>;

// Writes the whole raster as 32-bit pixels: `top_left` is where its first
// pixel goes, `pitch` the bytes from one destination row to the next.
void frame_to_pixels(const Raster& raster, const MappedPalette& colours, std::uint8_t* top_left,
                     int pitch);
