#pragma once

#include <string>

#include "image/rgb_picture.h"

namespace mapgen {

// EXIF data, as a PNG's eXIf chunk holds them, whose one tag is the
// orientation, in either byte order. A JPEG's APP1 segment has "Exif\0\0"
// before them.
std::string exif_with_orientation(int orientation, bool big_endian);

// The picture stored so that a viewer given that orientation shows `shown`.
RgbPicture stored_for_orientation(const RgbPicture& shown, int orientation);

}  // namespace mapgen
