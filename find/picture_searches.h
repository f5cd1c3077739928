#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "find/picture_grid.h"

namespace mapgen {

// The random states that draw each of an image's pictures, searched in
// their order while the work stays within a bound that keeps any image's
// answer to about a second on two cores: pictures that show the same
// boxes share one search, and the first picture is always searched.
struct PictureSearches {
    // Each search's states, in the order of the pictures first searched.
    std::vector<std::vector<std::uint32_t>> states;
    // For each of the first pictures, in order, the search that tells it.
    std::vector<std::size_t> alike;
    // The pictures after them, left unsearched.
    std::size_t unsearched = 0;
};
PictureSearches search_pictures(const std::vector<FoundPicture>& pictures);

}  // namespace mapgen
