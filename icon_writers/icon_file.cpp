#include "icon_writers/icon_file.h"

#include <stdexcept>
#include <string>

#include "interfaces/palette.h"
#include "window/icon_and_pointer.h"

namespace mapgen {
namespace {

constexpr int MOST_SIZE = 128;
constexpr int DIRECTORY_BYTES = 6;
constexpr int ENTRY_BYTES = 16;
constexpr int BITMAP_HEADER_BYTES = 40;
constexpr int BITS_PER_PIXEL = 32;

// .ico and its bitmaps are little-endian throughout.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The AND mask's rows are padded to whole 32-bit words.
int mask_row_bytes(int size) {
    return (size + 31) / 32 * 4;
}

int image_bytes(int size) {
    return BITMAP_HEADER_BYTES + size * size * 4 + mask_row_bytes(size) * size;
}

void put_image(std::vector<std::uint8_t>& out, int size) {
    const std::vector<std::uint8_t> icon = scaled_icon_pixels(size / ICON_SIZE);
    put(out, BITMAP_HEADER_BYTES, 4);
    put(out, static_cast<std::uint32_t>(size), 4);
    // The height counts the colour bitmap and the mask together.
    put(out, static_cast<std::uint32_t>(2 * size), 4);
    put(out, 1, 2);  // planes
    put(out, BITS_PER_PIXEL, 2);
    put(out, 0, 4);  // BI_RGB: uncompressed
    put(out, static_cast<std::uint32_t>(image_bytes(size) - BITMAP_HEADER_BYTES), 4);
    for (int unused = 0; unused < 4; ++unused) put(out, 0, 4);
    // Rows from the bottom up, pixels as blue, green, red, alpha.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const Rgb colour = PALETTE[icon[static_cast<std::size_t>(y * size + x)]];
            out.insert(out.end(), {colour.b, colour.g, colour.r, 0xff});
        }
    }
    // An all-clear AND mask: every pixel is the bitmap's own.
    out.insert(out.end(), static_cast<std::size_t>(mask_row_bytes(size) * size), 0);
}

}  // namespace

std::vector<std::uint8_t> icon_file(const std::vector<int>& sizes) {
    for (const int size : sizes) {
        if (size <= 0 || size % ICON_SIZE != 0 || size > MOST_SIZE) {
            throw std::invalid_argument("icon size " + std::to_string(size) +
                                        " is not 32, 64, 96 or 128");
        }
    }
    std::vector<std::uint8_t> out;
    put(out, 0, 2);  // reserved
    put(out, 1, 2);  // an icon, not a cursor
    put(out, static_cast<std::uint32_t>(sizes.size()), 2);
    auto offset = static_cast<std::uint32_t>(DIRECTORY_BYTES + ENTRY_BYTES * sizes.size());
    for (const int size : sizes) {
        put(out, static_cast<std::uint32_t>(size), 1);  // width
        put(out, static_cast<std::uint32_t>(size), 1);  // height
        put(out, 0, 1);                                 // no palette
        put(out, 0, 1);                                 // reserved
        put(out, 1, 2);                                 // planes
        put(out, BITS_PER_PIXEL, 2);
        put(out, static_cast<std::uint32_t>(image_bytes(size)), 4);
        put(out, offset, 4);
        offset += static_cast<std::uint32_t>(image_bytes(size));
    }
    for (const int size : sizes) put_image(out, size);
    return out;
}

}  // namespace mapgen
