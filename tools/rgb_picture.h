#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mapgen {

// An image as 8-bit red, green and blue, row-major from the top-left.
struct RgbPicture {
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<std::uint8_t> bytes;  // three a pixel

    const std::uint8_t* at(std::size_t x, std::size_t y) const {
        return &bytes[(y * width + x) * 3];
    }
};

}  // namespace mapgen
