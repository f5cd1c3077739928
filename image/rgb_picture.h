#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "interfaces/palette.h"

namespace mapgen {

// An image as 8-bit red, green and blue, row-major from the top-left: a
// picture file read, or a screenshot. Empty when there is none.
struct RgbPicture {
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<std::uint8_t> bytes;  // three a pixel

    bool empty() const { return bytes.empty(); }
    const std::uint8_t* at(std::size_t x, std::size_t y) const {
        return &bytes[(y * width + x) * 3];
    }
    Rgb pixel(std::size_t x, std::size_t y) const {
        const std::uint8_t* p = at(x, y);
        return {p[0], p[1], p[2]};
    }
};

}  // namespace mapgen
