#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace mapgen {

// What a file's first bytes say it holds.
enum class ImageFormat { PNG, JPEG, WEBP, OTHER };

// Enough of a file's start to tell its format.
inline constexpr std::size_t SIGNATURE_BYTES_READ = 16;

ImageFormat format_of(std::span<const std::uint8_t> start);

// The name of another format an image may be saved in, as "a GIF image";
// empty for none known.
std::string_view other_format_named(std::span<const std::uint8_t> start);

}  // namespace mapgen
