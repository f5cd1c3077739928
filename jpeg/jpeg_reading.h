#pragma once

#include <cstdio>
#include <string>

#include "image/image_limits.h"
#include "image/rgb_picture.h"

namespace mapgen {

// Any JPEG libjpeg reads, baseline or progressive, grey or colour, as 8-bit
// RGB shown as its EXIF orientation says, within image_limits.h's size, a
// bounded number of scans and bounded working memory. Throws
// PictureFileError for a file that is no JPEG, damaged or truncated
// (libjpeg's warnings included: a damaged stream is refused, not read on),
// in CMYK or of other than 8-bit samples, or beyond those bounds.
RgbPicture read_jpeg_as_rgb(std::FILE* stream, const std::string& name);

}  // namespace mapgen
