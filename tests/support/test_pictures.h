#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image/rgb_picture.h"

namespace mapgen {

// Picture `number` (from 1) of the run whose first picture starts from
// `first_state`, as the map program draws it: the raster's palette indices.
std::vector<std::uint8_t> drawn_picture(std::uint32_t first_state, int number);

// Palette indices of a 640x480 raster as the colours the window shows.
RgbPicture rgb_of_raster(const std::vector<std::uint8_t>& pixels);

// The image stretched to width x height: each pixel takes the colour of
// the source pixel it falls in, as a nearest-pixel stretch on screen does.
RgbPicture scaled_nearest(const RgbPicture& image, std::size_t width, std::size_t height);

// The same, smoothly: each pixel mixes the four source pixels around where
// its centre falls, weighted by nearness, as bilinear filtering does.
RgbPicture scaled_smooth(const RgbPicture& image, std::size_t width, std::size_t height);

// The same, by area: each pixel the mean of the source pixels it covers,
// each weighted by how much of it, as a browser or chat program shrinks a
// picture.
RgbPicture scaled_by_area(const RgbPicture& image, std::size_t width, std::size_t height);

// Full screen on a wider screen: the image in the middle, black either side.
RgbPicture full_screen(const RgbPicture& image, std::size_t width, std::size_t height);

// The image with the program's arrow pointer drawn over it, its tip at
// (x, y), as a screenshot that shows the pointer has it.
RgbPicture with_pointer(RgbPicture image, std::size_t x, std::size_t y);

// A width x height desktop of stripes and a grey pane.
RgbPicture desktop(std::size_t width, std::size_t height);

// The desktop with the image pasted at (x, y) under a white title bar, as
// far as it lies on the desktop.
RgbPicture with_window(RgbPicture desktop, const RgbPicture& image, std::size_t x, std::size_t y);

// A desktop with the image on it, as above.
RgbPicture on_desktop(const RgbPicture& image, std::size_t width, std::size_t height, std::size_t x,
                      std::size_t y);

// The image with a light grey window of that size over it, its title bar
// white, as another program's window covers a part of the picture.
RgbPicture with_pane(RgbPicture image, std::size_t x, std::size_t y, std::size_t width,
                     std::size_t height);

// The part of the image from (x, y), width x height pixels, as a
// screenshot of part of the screen, or a picture cut down, holds it.
RgbPicture cropped(const RgbPicture& image, std::size_t x, std::size_t y, std::size_t width,
                   std::size_t height);

// The image turned about its middle by `degrees`, anticlockwise as seen,
// each pixel mixed from the four nearest, dark grey where nothing falls.
RgbPicture turned(const RgbPicture& image, double degrees);

}  // namespace mapgen
