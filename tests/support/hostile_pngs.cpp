#include "tests/support/hostile_pngs.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace mapgen {

namespace {

constexpr std::size_t ZERO_BLOCK_BYTES = 1 << 20;
constexpr std::size_t IDAT_BYTES = 1 << 20;

std::string big_endian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return big_endian(static_cast<std::uint32_t>(data.size())) + body + big_endian(crc);
}

// Each row after its filter byte, none.
std::string filtered_rows(const RgbPicture& image) {
    std::string rows;
    for (std::size_t y = 0; y < image.height; ++y) {
        rows += '\0';
        const auto* row = reinterpret_cast<const char*>(image.at(0, y));
        rows.append(row, image.width * 3);
    }
    return rows;
}

// Raw deflate blocks of the bytes, ended by a full flush so that more
// blocks may follow and none refers back past them; `last` ends the stream.
std::string deflated(const std::string& bytes, bool last) {
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    std::string out(deflateBound(&stream, bytes.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != (last ? Z_STREAM_END : Z_OK)) throw std::runtime_error("deflate failed");
    return out;
}

// A zlib stream's header is two bytes: deflate, 32 KiB window, no dictionary.
const std::string ZLIB_HEADER("\x78\xda", 2);

std::string png_of(const RgbPicture& image, const std::string& compressed) {
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) +
                      chunk("IHDR", big_endian(static_cast<std::uint32_t>(image.width)) +
                                        big_endian(static_cast<std::uint32_t>(image.height)) +
                                        std::string("\x08\x02\0\0\0", 5));
    for (std::size_t at = 0; at < compressed.size(); at += IDAT_BYTES) {
        png += chunk("IDAT", compressed.substr(at, IDAT_BYTES));
    }
    return png + chunk("IEND", "");
}

}  // namespace

std::string png_with_tail_of_zeros(const RgbPicture& image, std::uint64_t tail_zeros) {
    const std::string rows = filtered_rows(image);
    std::string compressed = ZLIB_HEADER + deflated(rows, false);
    auto adler = static_cast<std::uint32_t>(
        adler32(1, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uInt>(rows.size())));
    const std::string zeros(ZERO_BLOCK_BYTES, '\0');
    const std::string zero_blocks = deflated(zeros, false);
    const auto zeros_adler = static_cast<std::uint32_t>(
        adler32(1, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size())));
    for (std::uint64_t left = tail_zeros; left >= ZERO_BLOCK_BYTES; left -= ZERO_BLOCK_BYTES) {
        compressed += zero_blocks;
        adler = static_cast<std::uint32_t>(adler32_combine(adler, zeros_adler, ZERO_BLOCK_BYTES));
    }
    compressed += deflated("", true) + big_endian(adler);
    return png_of(image, compressed);
}

std::string png_with_broken_tail(const RgbPicture& image) {
    // 0xff opens a block of the reserved type 3: an error to any inflater.
    return png_of(image,
                  ZLIB_HEADER + deflated(filtered_rows(image), false) + std::string(64, '\xff'));
}

RgbPicture rows_of(const RgbPicture& image, std::size_t top, std::size_t height) {
    RgbPicture cut{image.width, height, {}};
    const auto start = image.bytes.begin() + static_cast<std::ptrdiff_t>(top * image.width * 3);
    cut.bytes.assign(start, start + static_cast<std::ptrdiff_t>(height * image.width * 3));
    return cut;
}

}  // namespace mapgen
