/*
 * Walks the chunk sequence of a PNG stream, each call of next() yielding one span for the decoder.
 * It loops past chunks that are kept aside or skipped until it reaches one to pass on. Both read()
 * and skip() use up the read-ahead bytes before they touch the stream, and they share one position
 * in them. An image data chunk spans several calls, with left_of_image_data_ carrying the
 * remainder from one to the next.
 */
#include "png/png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace mapgen {

namespace {

constexpr std::size_t CHUNK_HEADER_BYTES = 8;  // length, then type
constexpr std::size_t CHECKSUM_BYTES = 4;
// Passed on at a time: the most libpng inflates past the rows it needs.
constexpr std::size_t PIECE_BYTES = 16 * 1024;
constexpr std::uint32_t LARGEST_VALID_LENGTH = 0x7FFFFFFF;

// Each byte is widened before its shift: left alone it would promote to int, where 0x80 << 24 does
// not fit.
std::uint32_t big_endian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// Bit 5 of the first letter is its case: 't' (0x74) has it and is ancillary, 'I' (0x49) lacks it
// and is critical.
bool is_ancillary(const std::uint8_t* type) {
    return (type[0] & 0x20) != 0;
}

}  // namespace

PngChunks::PngChunks(std::FILE* stream, std::span<const std::uint8_t> read_ahead)
    : stream_(stream), read_ahead_(read_ahead.begin(), read_ahead.end()) {}

// A count below `bytes` means the stream ended or failed; only a failure sets error_, which lets
// the caller tell the two apart.
std::size_t PngChunks::read(std::uint8_t* into, std::size_t bytes) {
    const std::size_t ahead = std::min(bytes, read_ahead_.size() - read_ahead_at_);
    std::copy_n(read_ahead_.begin() + static_cast<std::ptrdiff_t>(read_ahead_at_), ahead, into);
    read_ahead_at_ += ahead;
    std::size_t got = ahead;
    if (got < bytes) got += std::fread(into + got, 1, bytes - got, stream_);
    if (got < bytes && std::ferror(stream_)) error_ = errno;
    return got;
}

// A seek where the stream allows it, else the bytes read and dropped.
bool PngChunks::skip(std::uint64_t bytes) {
    // These bytes have left the stream already, so seeking the full distance would land too far
    // on.
    const std::size_t ahead = static_cast<std::size_t>(
        std::min<std::uint64_t>(bytes, read_ahead_.size() - read_ahead_at_));
    read_ahead_at_ += ahead;
    bytes -= ahead;
    if (bytes == 0 || fseeko(stream_, static_cast<off_t>(bytes), SEEK_CUR) == 0) return true;
    std::array<std::uint8_t, PIECE_BYTES> dropped;
    while (bytes > 0) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(bytes, PIECE_BYTES));
        const std::size_t got = read(dropped.data(), want);
        if (got < want) return false;
        bytes -= got;
    }
    return true;
}

// Its checksum is checked, as libpng would: a damaged one is dropped.
bool PngChunks::keep_exif(std::uint32_t length) {
    // The checksum covers the type as well as the data, so the type, already read into piece_,
    // goes in front.
    std::vector<std::uint8_t> chunk(4 + length + CHECKSUM_BYTES);
    std::copy_n(piece_.data() + 4, 4, chunk.data());
    if (read(chunk.data() + 4, length + CHECKSUM_BYTES) < length + CHECKSUM_BYTES) return false;
    const auto sum = static_cast<std::uint32_t>(crc32(0, chunk.data(), 4 + length));
    if (sum == big_endian(chunk.data() + 4 + length)) {
        exif_.assign(chunk.begin() + 4, chunk.begin() + 4 + length);
    }
    return true;
}

std::span<const std::uint8_t> PngChunks::next() {
    for (;;) {
        // A chunk of 40,000 bytes leaves 40,004 with its checksum, passed on as 16,384, 16,384 and
        // 7,236.
        if (left_of_image_data_ > 0) {
            piece_.resize(static_cast<std::size_t>(
                std::min<std::uint64_t>(left_of_image_data_, PIECE_BYTES)));
            const std::size_t got = read(piece_.data(), piece_.size());
            left_of_image_data_ = got < piece_.size() ? 0 : left_of_image_data_ - got;
            return {piece_.data(), got};
        }
        piece_.resize(CHUNK_HEADER_BYTES);
        const std::size_t got = read(piece_.data(), CHUNK_HEADER_BYTES);
        // A header cut short is libpng's to find ended.
        if (got < CHUNK_HEADER_BYTES) return {piece_.data(), got};
        const std::uint32_t length = big_endian(piece_.data());
        const std::uint8_t* type = piece_.data() + 4;
        // libpng refuses a length no PNG has.
        if (length > LARGEST_VALID_LENGTH) return {piece_.data(), got};
        // Tested before the size limit, since image data may be of any valid length.
        if (std::memcmp(type, "IDAT", 4) == 0) {
            image_data_seen_ = true;
            left_of_image_data_ = std::uint64_t{length} + CHECKSUM_BYTES;
            return {piece_.data(), got};
        }
        if (length > MAX_CHUNK_BYTES) {
            throw ChunkRefused("has a chunk of " + std::to_string(length) + " bytes, over the " +
                               std::to_string(MAX_CHUNK_BYTES >> 20) +
                               " MiB this reader takes of any chunk but the image data");
        }
        if (std::memcmp(type, "eXIf", 4) == 0 && exif_.empty() && !image_data_seen_ &&
            length <= MAX_EXIF_BYTES) {
            if (!keep_exif(length)) return {};
            continue;
        }
        // An EXIF chunk not taken above lands here too, its type being ancillary.
        if (is_ancillary(type)) {
            if (++skipped_ > MAX_SKIPPED_CHUNKS) {
                throw ChunkRefused("has over " + std::to_string(MAX_SKIPPED_CHUNKS) +
                                   " chunks besides the image, more than this reader takes");
            }
            if (!skip(std::uint64_t{length} + CHECKSUM_BYTES)) return {};
            continue;
        }
        // Growing piece_ keeps the header at its front but may move it, so `type` must not be used
        // from here on.
        piece_.resize(CHUNK_HEADER_BYTES + length + CHECKSUM_BYTES);
        const std::size_t rest = read(piece_.data() + CHUNK_HEADER_BYTES, length + CHECKSUM_BYTES);
        return {piece_.data(), CHUNK_HEADER_BYTES + rest};
    }
}

}  // namespace mapgen
