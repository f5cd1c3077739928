#pragma once

#include <cstdint>
#include <vector>

#include "raster/raster.h"

namespace mapgen {

// A plain copy of a raster's pixels, for building expected pictures and
// comparing them with what the code under test drew.
class Picture {
  public:
    Picture() : pixels_(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT, 0) {}
    explicit Picture(const Raster& raster);

    std::uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, int colour) { pixels_[index(x, y)] = palette_index(colour); }
    friend bool operator==(const Picture&, const Picture&) = default;

  private:
    static std::size_t index(int x, int y) {
        return static_cast<std::size_t>(y) * SCREEN_WIDTH + static_cast<std::size_t>(x);
    }
    std::vector<std::uint8_t> pixels_;
};

// The pixels one by one: ASSERTs that every one matches, naming the first
// that does not and how many differ.
void expect_same_picture(const Raster& actual, const Picture& expected);

// ASSERTs that the raster's version moved if any pixel differs from
// `before`, taken at `version_before`: the display shows nothing else.
void expect_version_moved_on_change(const Picture& before, std::uint64_t version_before,
                                    const Raster& after);

// A fill written the obvious way: breadth-first over a visited array, 4
// neighbours, through every pixel not of the border colour.
void reference_flood_fill(Picture& picture, int x, int y, int fill, int border);

// Drawing helpers on a raster, through fill_rect only.
void set_pixel(Raster& raster, int x, int y, int colour);
void horizontal(Raster& raster, int y, int x0, int x1, int colour);
void vertical(Raster& raster, int x, int y0, int y1, int colour);

}  // namespace mapgen
