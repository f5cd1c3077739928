#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "image/image_limits.h"
#include "image/rgb_picture.h"

namespace mapgen {

// A PNG, JPEG or WebP file as 8-bit RGB, the reader chosen by the file's first
// bytes. Throws PictureFileError for a file that cannot be opened or read,
// or is of another format, which the message names.
RgbPicture read_image_as_rgb(const std::filesystem::path& file);

// The same from a stream open for reading at its start, which can seek;
// `name` is the file's name as the messages give it, quoted.
RgbPicture read_image_as_rgb(std::FILE* stream, const std::string& name);

}  // namespace mapgen
