/*
 * Encodes palette indices, one byte a pixel, as an 8-bit indexed PNG in memory. encode_indexed_png
 * checks the size, builds the palette and owns the libpng structs, while encode makes the libpng
 * calls that write the picture. libpng hands its output to append_bytes, which extends the
 * caller's vector. A failure jumps back to encode, returns as false and becomes an exception once
 * the structs are freed.
 */
#include "png/png_encoding.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <stdexcept>

#include "interfaces/palette.h"
#include "raster/raster.h"

namespace mapgen {

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bool stored = true;
    // No exception may cross libpng's C frames.
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (...) {
        stored = false;
    }
    // Raised after the handler has ended, since a jump out of a catch block would leave the caught
    // exception unfinished.
    if (!stored) png_error(png, "out of memory");
}

// Our caller reports the failure in a line of its own.
[[noreturn]] void quiet_error(png_structp png, png_const_charp) {
    // libpng requires an error handler not to return, so this jumps to the setjmp in encode.
    png_longjmp(png, 1);
}
void quiet_warning(png_structp, png_const_charp) {}

void no_flush(png_structp) {}

// libpng reports errors by longjmp, so nothing in here may need a destructor.
bool encode(png_structp png, png_infop info, int width, int height, const std::uint8_t* pixels,
            const png_color* palette, std::vector<std::uint8_t>* bytes) {
    // Zero on the first pass; a later error comes back here with 1. It must precede the calls
    // below, which may jump.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, bytes, append_bytes, no_flush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, PALETTE_SIZE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, &pixels[y * width]);
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encode_indexed_png(int width, int height,
                                             std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width * height)) {
        throw std::invalid_argument("the pixels are not width by height");
    }
    std::array<png_color, PALETTE_SIZE> palette{};
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        palette[i] = {PALETTE[i].r, PALETTE[i].g, PALETTE[i].b};
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, quiet_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Kept outside encode, so a jump cannot pass over its destructor.
    std::vector<std::uint8_t> bytes;
    const bool encoded =
        info != nullptr && encode(png, info, width, height, pixels.data(), palette.data(), &bytes);
    // Reached on success and failure alike, and libpng accepts null here, so the throw below leaks
    // nothing.
    png_destroy_write_struct(&png, &info);
    if (!encoded) throw std::runtime_error("libpng could not encode the picture");
    return bytes;
}

std::vector<std::uint8_t> encode_indexed_png(const Raster& raster) {
    return encode_indexed_png(SCREEN_WIDTH, SCREEN_HEIGHT, raster.pixels());
}

}  // namespace mapgen
