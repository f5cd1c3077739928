#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "image/rgb_picture.h"

namespace mapgen {

// PNG files as an attacker makes them, byte by byte, for the tests, the
// fuzzer's seeds and bench/hostile. Each holds an 8-bit RGB image that
// reads correctly as far as its rows go, unless said otherwise.

// The signature and header of a PNG this large, 8-bit RGB, and nothing
// after them.
std::string png_header_only(std::uint32_t width, std::uint32_t height);

// The same, then the start of its compressed data, which end before a row:
// a reader makes room for the image before it finds that out.
std::string png_without_rows(std::uint32_t width, std::uint32_t height);

// Its compressed data go on after the rows for `tail_zeros` more bytes of
// zeros, a valid stream a reader that inflates it all spends time on.
std::string png_with_tail_of_zeros(const RgbPicture& image, std::uint64_t tail_zeros);

// Its compressed rows are followed by 256 MiB of zeros, then by a chunk
// whose checksum is wrong: only a reader that reads on past the rows
// finds the file damaged.
std::string png_with_broken_tail(const RgbPicture& image);

// Writes the image with a chunk of `length` zeros after its header, of
// that type, its checksum right: sparse on disk, a hole where the zeros are.
void write_png_with_chunk(const std::filesystem::path& file, const RgbPicture& image,
                          const std::string& type, std::uint32_t length);

// The image with an eXIf chunk of these data after its header.
std::string png_with_exif(const RgbPicture& image, const std::string& exif);

// The image with `count` empty text chunks before its data.
std::string png_with_text_chunks(const RgbPicture& image, std::size_t count);

// The boxes of the picture in `raster` (640x480 palette indices) redrawn
// small, seven pixels apart, with its first and last rows of boxes a
// single row of pixels at the image's top and bottom edges: what a reader
// of a box's neighbourhood must not read beyond.
RgbPicture edge_row_grid(const std::vector<std::uint8_t>& raster);

// The picture in `raster` with every box of land made sea: the picture
// most random states draw, the slowest to search.
std::vector<std::uint8_t> sea_alone(std::vector<std::uint8_t> raster);

// The pictures, all of one size, side by side `across` to a row, the rows
// one above another: an image of many pictures, searched each.
RgbPicture tiled(const std::vector<RgbPicture>& pictures, std::size_t across);

}  // namespace mapgen
