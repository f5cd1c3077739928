#pragma once

#include <cstdio>
#include <string>

#include "image/image_limits.h"
#include "image/rgb_picture.h"

namespace mapgen {

// Any PNG, of any colour type and bit depth, interlaced or not, as 8-bit
// RGB shown as its EXIF orientation says: transparency is dropped, 16-bit
// channels keep their high byte. Reads from a stream open for reading,
// `name` the file's name as the messages give it, quoted. Throws
// PictureFileError for a file that is no PNG, damaged or truncated, or
// larger than image_limits.h allows.
RgbPicture read_png_as_rgb(std::FILE* stream, const std::string& name);

}  // namespace mapgen
