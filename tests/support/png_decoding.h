#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "interfaces/palette.h"

namespace mapgen {

// A PNG file as stored, with no conversion but one byte a pixel: header
// fields, the palette and the pixels (palette indices, for indexed files).
struct DecodedPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bit_depth = 0;
    int color_type = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> pixels;
};

// Throws std::runtime_error when libpng cannot read the file.
DecodedPng decode_png(const std::filesystem::path& file);

}  // namespace mapgen
