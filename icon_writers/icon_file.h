#pragma once

#include <cstdint>
#include <vector>

namespace mapgen {

// The window's icon as a Windows .ico file: one uncompressed 32-bit image
// for each size, each a whole multiple of 32 (at most 128), every icon
// pixel a square of the same opaque colour.
std::vector<std::uint8_t> icon_file(const std::vector<int>& sizes);

}  // namespace mapgen
