#pragma once

#include <cstdint>
#include <string>

namespace mapgen {

// "map-s01234-000007.png" for picture 7 of the run with --state 1234: fixed
// widths, so the pictures of a run sort in their order.
std::string picture_file_name(std::uint32_t state_number, int picture);

}  // namespace mapgen
