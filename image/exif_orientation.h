#pragma once

#include <cstdint>
#include <span>

namespace mapgen {

// EXIF's orientation tag, 1 to 8, from EXIF data as a JPEG's APP1 segment
// ("Exif\0\0" first) or a PNG's eXIf chunk holds them; 1, as stored, where
// there is none or it cannot be read, as viewers take it. Reads only
// within the bytes given, each entry of the first directory once.
int exif_orientation(std::span<const std::uint8_t> exif);

}  // namespace mapgen
