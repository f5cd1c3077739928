#pragma once

#include <cstddef>
#include <cstdint>

namespace mapgen {

// Where each pixel of a picture stored row by row goes in the picture as
// shown, three bytes a pixel, for EXIF's orientations: 1 as stored, 2 to 4
// mirrored or turned half round, 5 to 8 turned a quarter (or mirrored
// across a diagonal), the width and height swapped. Each is a start and a
// step along a stored row and down the stored rows, so a reader places
// each row as it comes, with no second copy of the picture.
class PixelPlacement {
  public:
    // An orientation out of 1 to 8 is taken as 1.
    PixelPlacement(int orientation, std::size_t stored_width, std::size_t stored_height);

    bool as_stored() const { return as_stored_; }
    std::size_t stored_width() const { return stored_width_; }
    std::size_t stored_height() const { return stored_height_; }
    std::size_t shown_width() const { return shown_width_; }
    std::size_t shown_height() const { return shown_height_; }

    // Stored row y put into the shown picture, or taken from it.
    void place_row(std::size_t y, const std::uint8_t* row, std::uint8_t* shown) const;
    void take_row(std::size_t y, const std::uint8_t* shown, std::uint8_t* row) const;

  private:
    bool as_stored_;
    std::size_t stored_width_, stored_height_;
    std::size_t shown_width_, shown_height_;
    // In pixels of the shown picture.
    std::ptrdiff_t start_ = 0, step_x_ = 1, step_y_ = 0;
};

}  // namespace mapgen
