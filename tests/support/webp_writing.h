#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "image/rgb_picture.h"

namespace mapgen {

// The image as a WebP file, lossless or lossy at a quality of 0 to 100, as
// browsers and chat programs save screenshots.
std::vector<std::uint8_t> encode_webp(const RgbPicture& image, bool lossless, float quality = 90);

// Writes it. Throws std::runtime_error when it cannot.
void write_webp(const std::filesystem::path& file, const RgbPicture& image, bool lossless,
                float quality = 90);

}  // namespace mapgen
