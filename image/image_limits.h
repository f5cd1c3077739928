#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace mapgen {

// A file that is no image we can read; what() is one line for the user.
struct PictureFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The largest image read: an 8K screenshot, well over anything that shows
// the 640x480 picture.
inline constexpr std::size_t MAX_IMAGE_SIDE = 16384;
inline constexpr std::size_t MAX_IMAGE_PIXELS = 7680 * 4320;

// Throws PictureFileError for an image larger than the limits, `name` the
// file's name as the messages give it, quoted.
void check_image_size(const std::string& name, std::size_t width, std::size_t height);

}  // namespace mapgen
