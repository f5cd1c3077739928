#pragma once

#include <cstdio>
#include <string>

#include "image/image_limits.h"
#include "image/rgb_picture.h"

namespace mapgen {

// A still WebP, lossless or lossy, as 8-bit RGB (transparency dropped),
// within image_limits.h's size; the file is fed to libwebp's incremental
// decoder piece by piece, straight into the picture, and read no further
// than the picture. Throws PictureFileError for a file that is no WebP,
// damaged, truncated, animated or too large.
RgbPicture read_webp_as_rgb(std::FILE* stream, const std::string& name);

}  // namespace mapgen
