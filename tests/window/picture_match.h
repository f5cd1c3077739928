#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "image/rgb_picture.h"
#include "raster/raster.h"

namespace mapgen {

// A raster's pixels as Raster::pixels() copies them, row-major.
using RasterPixels = std::vector<std::uint8_t>;

// The palette index whose colour this is, if it is one.
std::optional<int> palette_index_of(const Rgb& pixel);

// Empty if `shot` is 640x480 and every pixel has the palette colour of the
// raster's pixel; else where and how they differ first.
std::string raster_difference(const RgbPicture& shot, const RasterPixels& raster);
inline bool shows_raster(const RgbPicture& shot, const RasterPixels& raster) {
    return raster_difference(shot, raster).empty();
}

// The same for a full screen: empty if `shot` shows the raster stretched
// with nearest-pixel scaling over the largest 4:3 part of its middle, black
// around it, every pixel of that part the colour of the raster pixel SDL's
// nearest stretch takes for it.
std::string scaled_raster_difference(const RgbPicture& shot, const RasterPixels& raster);

// True when the shot is the window's size and every visible box shows a
// land or sea colour: a picture drawn to the end.
bool all_boxes_filled(const RgbPicture& shot);

// The random state a run starts its first picture from, found among the
// states the time of day can seed: nothing if none draws `shot`.
std::optional<std::uint32_t> first_picture_state(const RgbPicture& shot);

}  // namespace mapgen
