#pragma once

#include <cstdint>

namespace mapgen {

// The palette index nearest the colour, and how far it is, squared.
int nearest_palette_index(const std::uint8_t* rgb, int* distance_squared = nullptr);

// Whether the index is one a box of land or sea is filled with.
bool map_colour(int index);

// Whether the colour is near enough a colour of land or sea to be a box's
// middle, blurred or not.
bool shows_map_colour(const std::uint8_t* rgb);

}  // namespace mapgen
