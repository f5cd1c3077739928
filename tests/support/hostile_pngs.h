#pragma once

#include <cstdint>
#include <string>

#include "find/rgb_picture.h"

namespace mapgen {

// PNG files as an attacker makes them, byte by byte, for the tests, the
// fuzzer's seeds and bench/hostile. Each holds an 8-bit RGB image that
// reads correctly as far as its rows go.

// Its compressed data go on after the rows for `tail_zeros` more bytes of
// zeros, a valid stream a reader that inflates it all spends time on.
std::string png_with_tail_of_zeros(const RgbPicture& image, std::uint64_t tail_zeros);

// Its compressed rows are followed by bytes that are no compressed data at
// all: only a reader that inflates past the rows sees them.
std::string png_with_broken_tail(const RgbPicture& image);

// The image cut to rows [top, top + height).
RgbPicture rows_of(const RgbPicture& image, std::size_t top, std::size_t height);

}  // namespace mapgen
