/*
 * Builds PNG files in memory or on disk straight from their chunks and zlib stream, so that tests
 * can have headers without rows, huge runs of zeros after the rows, wrong checksums and oversized
 * or numerous extra chunks. Picture rows get their filter bytes, are deflated in pieces that can
 * be joined, and are wrapped into IDAT chunks between header and end. The variants with an extra
 * chunk cut a finished plain PNG just behind its header and put the chunk there. The last
 * functions make pictures and rasters rather than files: a grid of boxes, a recoloured raster and
 * a sheet of tiles.
 */
#include "tests/support/hostile_pngs.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "interfaces/palette.h"

namespace mapgen {

namespace {

constexpr std::size_t ZERO_BLOCK_BYTES = 1 << 20;
constexpr std::size_t IDAT_BYTES = 1 << 20;
// The signature and the header chunk.
constexpr std::size_t HEADER_END = 8 + 25;

// Most significant byte first, as PNG and zlib store their numbers: 344, or 0x158, becomes the
// bytes 00 00 01 58.
std::string big_endian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    // The checksum covers type and data but not the length, so the two are joined before it is
    // taken.
    const std::string body = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return big_endian(static_cast<std::uint32_t>(data.size())) + body + big_endian(crc);
}

// Each row after its filter byte, none.
std::string filtered_rows(const RgbPicture& image) {
    // A row takes 1 + 3 * width bytes: a picture two pixels wide and one high gives seven.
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
    // Zeroed, so that zlib takes its own default allocators.
    z_stream stream{};
    // The negative window size asks for raw deflate without zlib header or trailer; the callers
    // add these once around all the joined pieces.
    if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // The output has to fit in one go, since deflate is called once; the extra 64 bytes leave room
    // for what the flush adds to the bound.
    std::string out(deflateBound(&stream, bytes.size()) + 64, '\0');
    // zlib declares its input pointer without const but does not write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // A finished stream reports Z_STREAM_END, a flushed one Z_OK. The check waits until deflateEnd
    // has freed the state, so a throw leaks nothing.
    if (status != (last ? Z_STREAM_END : Z_OK)) throw std::runtime_error("deflate failed");
    return out;
}

// A zlib stream's header is two bytes: deflate, 32 KiB window, no dictionary.
const std::string ZLIB_HEADER("\x78\xda", 2);

}  // namespace

std::string png_header_only(std::uint32_t width, std::uint32_t height) {
    // The header's last five bytes are bit depth 8, colour type 2 (RGB), and zeros for
    // compression, filter and no interlace. They need an explicit length, as the literal would
    // otherwise end at its first zero.
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", big_endian(width) + big_endian(height) + std::string("\x08\x02\0\0\0", 5));
}

// The IDAT chunk holds the two bytes of the zlib header and nothing more, and no IEND follows.
std::string png_without_rows(std::uint32_t width, std::uint32_t height) {
    return png_header_only(width, height) + chunk("IDAT", ZLIB_HEADER);
}

namespace {

// `after` follows the IDAT chunks as it is.
std::string png_of(const RgbPicture& image, const std::string& compressed,
                   const std::string& after = "") {
    std::string png = png_header_only(static_cast<std::uint32_t>(image.width),
                                      static_cast<std::uint32_t>(image.height));
    // Consecutive IDAT chunks form one stream wherever it is cut: 2.5 MiB of compressed data
    // becomes chunks of 1, 1 and 0.5 MiB.
    for (std::size_t at = 0; at < compressed.size(); at += IDAT_BYTES) {
        png += chunk("IDAT", compressed.substr(at, IDAT_BYTES));
    }
    return png + after + chunk("IEND", "");
}

// The compressed rows, then the zeros, the stream not yet ended; its
// Adler-32 so far.
std::string rows_and_zeros(const RgbPicture& image, std::uint64_t tail_zeros,
                           std::uint32_t& adler) {
    const std::string rows = filtered_rows(image);
    std::string compressed = ZLIB_HEADER + deflated(rows, false);
    adler = static_cast<std::uint32_t>(
        adler32(1, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uInt>(rows.size())));
    const std::string zeros(ZERO_BLOCK_BYTES, '\0');
    // One mebibyte of zeros is compressed once and its output repeated, which works because every
    // piece ends on a byte boundary and refers to nothing before itself.
    const std::string zero_blocks = deflated(zeros, false);
    const auto zeros_adler = static_cast<std::uint32_t>(
        adler32(1, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size())));
    // Whole blocks only: a tail of 2.5 MiB adds two blocks, and one below 1 MiB adds none.
    for (std::uint64_t left = tail_zeros; left >= ZERO_BLOCK_BYTES; left -= ZERO_BLOCK_BYTES) {
        compressed += zero_blocks;
        // Adler-32 runs over the uncompressed bytes; combining gives the sum of the longer data
        // without going through the zeros again.
        adler = static_cast<std::uint32_t>(adler32_combine(adler, zeros_adler, ZERO_BLOCK_BYTES));
    }
    return compressed;
}

}  // namespace

std::string png_with_tail_of_zeros(const RgbPicture& image, std::uint64_t tail_zeros) {
    std::uint32_t adler = 0;
    const std::string compressed = rows_and_zeros(image, tail_zeros, adler);
    // An empty last piece ends the deflate stream. It adds no uncompressed bytes, so the Adler-32
    // still holds.
    return png_of(image, compressed + deflated("", true) + big_endian(adler));
}

std::string png_with_broken_tail(const RgbPicture& image) {
    // Far enough from the rows, in the file, for a reader that stops at
    // them never to read it: a chunk whose checksum is wrong.
    std::uint32_t adler = 0;
    const std::string compressed = rows_and_zeros(image, std::uint64_t{256} << 20, adler);
    // The stream's end gets a chunk of its own, so the rows and the 256 MiB of zeros lie in chunks
    // with right checksums.
    std::string damaged = chunk("IDAT", deflated("", true) + big_endian(adler));
    // Inverting the checksum's last byte is sure to make it differ; the chunk's length and data
    // stay right.
    damaged.back() = static_cast<char>(~damaged.back());
    return png_of(image, compressed, damaged);
}

// Puts a chunk of `length` zero bytes between header and IDAT without holding them in memory.
// Throws std::runtime_error if the file cannot be written.
void write_png_with_chunk(const std::filesystem::path& file, const RgbPicture& image,
                          const std::string& type, std::uint32_t length) {
    const std::string plain = png_with_tail_of_zeros(image, 0);
    const std::string zeros(ZERO_BLOCK_BYTES, '\0');
    auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(type.data()), static_cast<uInt>(type.size())));
    const auto zeros_crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), ZERO_BLOCK_BYTES));
    std::uint32_t left = length;
    // The checksum starts from the type and is extended block by block: for 2.5 MiB, two
    // combinations here and the remaining 524288 bytes below.
    for (; left >= ZERO_BLOCK_BYTES; left -= ZERO_BLOCK_BYTES) {
        crc = static_cast<std::uint32_t>(crc32_combine(crc, zeros_crc, ZERO_BLOCK_BYTES));
    }
    crc =
        static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(zeros.data()), left));
    std::ofstream out(file, std::ios::binary);
    out << plain.substr(0, HEADER_END) << big_endian(length) << type;
    // Seeking past the data instead of writing it leaves a gap that reads as zeros, matching the
    // checksum; file systems with sparse files need not store it.
    out.seekp(static_cast<std::streamoff>(length), std::ios::cur);
    out << big_endian(crc) << plain.substr(HEADER_END);
    // The last bytes are written as it closes.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
}

std::string png_with_exif(const RgbPicture& image, const std::string& exif) {
    const std::string plain = png_with_tail_of_zeros(image, 0);
    return plain.substr(0, HEADER_END) + chunk("eXIf", exif) + plain.substr(HEADER_END);
}

// Each empty chunk is 12 bytes of length, type and checksum, so a thousand add 12000 bytes.
std::string png_with_text_chunks(const RgbPicture& image, std::size_t count) {
    const std::string plain = png_with_tail_of_zeros(image, 0);
    std::string texts;
    for (std::size_t i = 0; i < count; ++i) texts += chunk("tEXt", "");
    return plain.substr(0, HEADER_END) + texts + plain.substr(HEADER_END);
}

// The raster is 640 pixels wide, and each box takes the colour at the middle of a 10 by 10 cell.
// The farthest sample is at x 485, y 475, so it needs at least 304486 entries, each an index into
// the palette.
RgbPicture edge_row_grid(const std::vector<std::uint8_t>& raster) {
    constexpr std::size_t PITCH = 7, COLUMNS = 49, ROWS = 48;
    const std::size_t width = COLUMNS * PITCH + 1, height = (ROWS - 1) * PITCH + 1;
    RgbPicture image{width, height, std::vector<std::uint8_t>(width * height * 3, 255)};
    const auto paint = [&](std::size_t x, std::size_t y, std::size_t column, std::size_t row) {
        const Rgb& colour = PALETTE[raster[(row * 10 + 5) * 640 + column * 10 + 5]];
        std::uint8_t* pixel = &image.bytes[(y * width + x) * 3];
        pixel[0] = colour.r;
        pixel[1] = colour.g;
        pixel[2] = colour.b;
    };
    for (std::size_t row = 0; row < ROWS; ++row) {
        // Rows inside: five pixels high about the middle. Edge rows: the
        // middle alone, beside a row of the same colours with no white
        // between boxes, which is no row of boxes itself.
        const bool edge = row == 0 || row == ROWS - 1;
        const long middle = static_cast<long>(row * PITCH);
        for (long y = middle - 2; y <= middle + 2; ++y) {
            if (y < 0 || y >= static_cast<long>(height)) continue;
            const bool beside = edge && std::labs(y - middle) == 1;
            if (edge && y != middle && !beside) continue;
            for (std::size_t column = 0; column < COLUMNS; ++column) {
                const std::size_t left = column * PITCH + 1;
                // Boxes are five wide with two white pixels between them: column 0 covers x 1 to
                // 5, column 1 starts at 8. The line beside an edge row paints all seven, closing
                // the gaps.
                const std::size_t right = left + (beside ? PITCH : 5);
                for (std::size_t x = left; x < std::min(right, width); ++x) {
                    paint(x, static_cast<std::size_t>(y), column, row);
                }
            }
        }
    }
    return image;
}

// Works on its own copy, so the caller's raster keeps its land colours; pixels of other colours
// pass through unchanged.
std::vector<std::uint8_t> sea_alone(std::vector<std::uint8_t> raster) {
    for (std::uint8_t& pixel : raster) {
        if (pixel == COLOR_GREEN || pixel == COLOR_BROWN || pixel == COLOR_YELLOW) {
            pixel = COLOR_BLUE;
        }
    }
    return raster;
}

// Fills the sheet left to right, then down. Needs at least one picture, `across` above zero, and
// pictures all the size of the first.
RgbPicture tiled(const std::vector<RgbPicture>& pictures, std::size_t across) {
    const std::size_t w = pictures.front().width, h = pictures.front().height;
    // Rounded up, so five pictures two across take three rows; the cell left over stays black.
    const std::size_t down = (pictures.size() + across - 1) / across;
    RgbPicture image{w * across, h * down, std::vector<std::uint8_t>(w * across * h * down * 3, 0)};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::size_t left = i % across * w, top = i / across * h;
        for (std::size_t y = 0; y < h; ++y) {
            std::copy_n(pictures[i].at(0, y), w * 3,
                        &image.bytes[((top + y) * image.width + left) * 3]);
        }
    }
    return image;
}

}  // namespace mapgen
