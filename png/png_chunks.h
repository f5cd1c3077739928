#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <vector>

namespace mapgen {

// A PNG's chunks refused before libpng sees them; what() follows the
// file's name in the message.
struct ChunkRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The chunks of a PNG file after its signature, as libpng is to see them:
// the image data in pieces as they come, the other critical chunks each
// whole in one piece, so that libpng never gathers one piece by piece,
// and ancillary chunks (text, profiles, times) skipped unread, since none
// changes the pixels taken; but for the first EXIF chunk before the image
// data, kept for the orientation it tells. The time spent on a file grows
// with the bytes passed on, never with the size of a chunk skipped.
class PngChunks {
  public:
    // Largest chunk besides the image data: far more than a screenshot's
    // chunks need, far less than memory.
    static constexpr std::uint32_t MAX_CHUNK_BYTES = 16 * 1024 * 1024;
    // Most chunks skipped in one file; each costs a seek.
    static constexpr std::size_t MAX_SKIPPED_CHUNKS = 4096;
    // Largest EXIF chunk kept, as much as a JPEG's EXIF segment holds; a
    // larger one is skipped.
    static constexpr std::uint32_t MAX_EXIF_BYTES = 0xFFFF - 2;

    // `read_ahead` are the bytes already read past the signature.
    PngChunks(std::FILE* stream, std::span<const std::uint8_t> read_ahead);

    // The next bytes for libpng; empty at the end of the file, or where it
    // cannot be read (error() then holds the errno). Throws ChunkRefused
    // for a chunk over the limits.
    std::span<const std::uint8_t> next();
    int error() const { return error_; }
    // The EXIF chunk's data, once passed; empty for none.
    std::span<const std::uint8_t> exif() const { return exif_; }

  private:
    std::size_t read(std::uint8_t* into, std::size_t bytes);
    bool skip(std::uint64_t bytes);
    bool keep_exif(std::uint32_t length);

    std::FILE* stream_;
    std::vector<std::uint8_t> read_ahead_;
    std::size_t read_ahead_at_ = 0;
    std::vector<std::uint8_t> piece_;
    std::uint64_t left_of_image_data_ = 0;  // of its chunk, checksum included
    std::size_t skipped_ = 0;
    std::vector<std::uint8_t> exif_;
    bool image_data_seen_ = false;
    int error_ = 0;
};

}  // namespace mapgen
