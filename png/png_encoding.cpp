// PNG files written directly, zlib deflating the image data: libpng's
// writer cannot tune zlib's matching, and its row handling cost a tenth of
// the time.
#include "png/png_encoding.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "interfaces/palette.h"
#include "raster/raster.h"

namespace mapgen {

namespace {

constexpr std::array<std::uint8_t, 8> SIGNATURE{137, 80, 78, 71, 13, 10, 26, 10};
constexpr std::uint8_t BIT_DEPTH = 4;
constexpr std::uint8_t INDEXED_COLOUR = 3;
constexpr std::uint8_t NO_FILTER = 0;

// zlib's reason: its stream's message when it left one, else its code's.
[[noreturn]] void throw_not_encoded(const char* reason) {
    throw std::runtime_error(std::string("zlib could not encode the picture: ") + reason);
}
[[noreturn]] void throw_not_encoded(const z_stream& stream, int code) {
    throw_not_encoded(stream.msg != nullptr ? stream.msg : zError(code));
}

// PNG stores its numbers high byte first, hence the shifts from 24 down to 0.
void append_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A chunk of `type` whose data `write_data` appends.
template <typename WriteData>
void append_chunk(std::vector<std::uint8_t>& out, const char (&type)[5], WriteData&& write_data) {
    // The length is not known until the data is written, so four zero bytes hold its place.
    // `write_data` must only append, as the length is taken from how far `out` has grown.
    const std::size_t start = out.size();
    append_u32(out, 0);
    out.insert(out.end(), type, type + 4);
    write_data(out);
    // Less the length field and the type, 4 bytes each: 13 for IHDR, 0 for the empty IEND.
    const std::size_t length = out.size() - start - 8;
    // PNG's own limit on a chunk, 2^31 - 1; it also keeps length + 4 within the uInt that crc32
    // takes.
    if (length > std::numeric_limits<std::int32_t>::max()) throw_not_encoded("too large");
    for (int i = 0; i < 4; ++i) out[start + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    // The checksum covers type and data but not the length field, so it starts 4 bytes into the
    // chunk.
    append_u32(
        out, static_cast<std::uint32_t>(crc32(0, &out[start + 4], static_cast<uInt>(length + 4))));
}

// Rows of bytes deflated into a zlib stream appended to `out`.
class Deflater {
  public:
    Deflater(DeflateSettings settings, std::vector<std::uint8_t>& out) : out_(out) {
        const int made =
            deflateInit2(&stream_, settings.level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        if (made != Z_OK) throw_not_encoded(stream_, made);
        // It fails only for a stream not made.
        deflateTune(&stream_, settings.good_length, settings.max_lazy, settings.nice_length,
                    settings.max_chain);
    }
    // zlib's internal state points back at its z_stream, so the object must stay where it was
    // made; deleting the copies rules out moves as well.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&stream_); }

    // All of `bytes` is consumed before the return, so the caller may reuse its buffer. `last`
    // belongs to the final call alone, as it ends the zlib stream.
    void add(std::span<const std::uint8_t> bytes, bool last) {
        stream_.next_in = const_cast<Bytef*>(bytes.data());
        stream_.avail_in = static_cast<uInt>(bytes.size());
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        // A full piece may mean that more output is waiting, so deflate is called again. If
        // nothing was left it returns Z_BUF_ERROR, which does no harm here and is not thrown. On
        // the last call the loop runs on until Z_STREAM_END, when the stream's own checksum is out
        // too.
        do {
            std::array<std::uint8_t, 16384> piece;
            stream_.next_out = piece.data();
            stream_.avail_out = static_cast<uInt>(piece.size());
            result = deflate(&stream_, flush);
            if (result == Z_STREAM_ERROR) throw_not_encoded(stream_, result);
            out_.insert(out_.end(), piece.data(), stream_.next_out);
        } while (stream_.avail_out == 0 || (last && result != Z_STREAM_END));
    }

  private:
    z_stream stream_{};
    std::vector<std::uint8_t>& out_;
};

// `pack_row(y, bytes)` writes row y's (width + 1) / 2 bytes of two pixels.
template <typename PackRow>
std::vector<std::uint8_t> encode(int width, int height, DeflateSettings settings,
                                 PackRow&& pack_row) {
    std::vector<std::uint8_t> out(SIGNATURE.begin(), SIGNATURE.end());
    out.reserve(4096);
    // The order of the chunks is fixed by PNG: the header first, the palette before the image
    // data, IEND at the end.
    append_chunk(out, "IHDR", [&](std::vector<std::uint8_t>& data) {
        append_u32(data, static_cast<std::uint32_t>(width));
        append_u32(data, static_cast<std::uint32_t>(height));
        data.insert(data.end(), {BIT_DEPTH, INDEXED_COLOUR, 0, NO_FILTER, 0});
    });
    append_chunk(out, "PLTE", [](std::vector<std::uint8_t>& data) {
        for (const Rgb& c : PALETTE) data.insert(data.end(), {c.r, c.g, c.b});
    });
    append_chunk(out, "IDAT", [&](std::vector<std::uint8_t>& data) {
        // Rows a few at a time, each after its filter byte.
        constexpr int ROWS_PER_TURN = 16;
        // The filter byte, then two pixels to a byte, rounded up: a width of 5 takes 1 + 3 = 4
        // bytes.
        const std::size_t row_bytes = 1 + static_cast<std::size_t>(width + 1) / 2;
        std::vector<std::uint8_t> rows(row_bytes * ROWS_PER_TURN);
        Deflater deflater(settings, data);
        for (int y0 = 0; y0 < height; y0 += ROWS_PER_TURN) {
            // A height of 40 gives turns of 16, 16 and 8 rows, and only the third reaches y1 ==
            // height and finishes the stream. A height of 0 would never finish it.
            const int y1 = std::min(y0 + ROWS_PER_TURN, height);
            for (int y = y0; y < y1; ++y) {
                std::uint8_t* row = &rows[(y - y0) * row_bytes];
                row[0] = NO_FILTER;
                // The buffer is reused from turn to turn without clearing, so `pack_row` must
                // write every byte of its row.
                pack_row(y, row + 1);
            }
            deflater.add({rows.data(), (y1 - y0) * row_bytes}, y1 == height);
        }
    });
    append_chunk(out, "IEND", [](std::vector<std::uint8_t>&) {});
    return out;
}

// A word's eight pixels (bytes below 16) as four bytes of two, the first
// pixel of each pair in the high half.
std::uint32_t pixel_pairs(std::uint64_t word) {
    constexpr std::uint64_t LOW_BYTES = 0x000F000F000F000F;
    // The even bytes, counted from the lowest, move to the high halves and the odd ones drop into
    // the low halves beside them, leaving a pair in every second byte.
    std::uint64_t v = ((word & LOW_BYTES) << 4) | ((word >> 8) & LOW_BYTES);
    // Two folds close the gaps: bytes 1 to 8, lowest first (0x0807060504030201), become
    // 0x0078005600340012, then 0x0000785600003412, and at last 0x78563412.
    v = (v | (v >> 8)) & 0x0000FFFF0000FFFF;
    return static_cast<std::uint32_t>(v | (v >> 16));
}

}  // namespace

std::vector<std::uint8_t> encode_indexed_png(int width, int height,
                                             std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width * height)) {
        throw std::invalid_argument("the pixels are not width by height");
    }
    // An index of 16 or more would not fit its half byte and would spill into the other pixel of
    // the pair or be cut off.
    for (std::uint8_t p : pixels) {
        if (p >= PALETTE_SIZE) throw std::invalid_argument("a pixel is no palette index");
    }
    return encode(width, height, PICTURE_DEFLATE, [&](int y, std::uint8_t* bytes) {
        const std::uint8_t* row = &pixels[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; x += 2) {
            // With an odd width the last byte has no second pixel, and its low half is padded with
            // 0.
            const std::uint8_t second = x + 1 < width ? row[x + 1] : 0;
            *bytes++ = static_cast<std::uint8_t>(row[x] << 4 | second);
        }
    });
}

std::vector<std::uint8_t> encode_indexed_png(const Raster& raster, DeflateSettings settings) {
    // Rows made of whole words need no padding or partial word at their end.
    static_assert(SCREEN_WIDTH % PIXELS_PER_WORD == 0);
    return encode(SCREEN_WIDTH, SCREEN_HEIGHT, settings, [&](int y, std::uint8_t* bytes) {
        for (int w = 0; w < Raster::WORDS_PER_ROW; ++w, bytes += 4) {
            // Eight pixels make four bytes, copied as they lie in memory: on a little-endian
            // machine the lowest byte, holding the leftmost pair, comes first.
            const std::uint32_t pairs = pixel_pairs(raster.word(y, w));
            std::memcpy(bytes, &pairs, sizeof pairs);
        }
    });
}

}  // namespace mapgen
