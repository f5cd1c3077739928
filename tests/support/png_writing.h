#pragma once

#include <filesystem>

#include "image/rgb_picture.h"

namespace mapgen {

// The ways a picture may be stored as PNG.
enum class PngKind { PALETTE, RGB, RGBA, GREY, GREY_ALPHA, RGB16, RGBA16 };

// Writes the image as a PNG of that kind; a palette holds its colours, so
// it must have at most 256. Throws std::runtime_error when it cannot.
void write_png(const std::filesystem::path& file, const RgbPicture& image, PngKind kind,
               bool interlaced = false);

}  // namespace mapgen
