#pragma once

#include <cstdint>
#include <vector>

namespace mapgen {

struct RgbPixel {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const RgbPixel&) const = default;
};

// A screenshot, row-major from the top-left; empty when it could not be taken.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<RgbPixel> pixels;

    bool empty() const { return pixels.empty(); }
    const RgbPixel& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace mapgen
