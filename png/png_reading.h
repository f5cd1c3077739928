#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "find/rgb_picture.h"

namespace mapgen {

// A file that is no PNG we can read; what() is one line for the user.
struct PictureFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The largest image read: an 8K screenshot, well over anything that shows
// the 640x480 picture.
inline constexpr std::size_t MAX_IMAGE_SIDE = 16384;
inline constexpr std::size_t MAX_IMAGE_PIXELS = 7680 * 4320;

// Any PNG, of any colour type and bit depth, interlaced or not, as 8-bit
// RGB: transparency is dropped, 16-bit channels keep their high byte.
// Throws PictureFileError for a file that is missing, no PNG, damaged or
// truncated, or larger than the limits above.
RgbPicture read_png_as_rgb(const std::filesystem::path& file);

// The same from a stream open for reading, `name` the file's name as the
// messages give it, quoted.
RgbPicture read_png_as_rgb(std::FILE* stream, const std::string& name);

}  // namespace mapgen
