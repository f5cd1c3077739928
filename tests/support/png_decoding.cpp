/*
 * Reads a PNG with libpng into a DecodedPng, keeping the header's values and the palette beside
 * the pixels. decode_png owns the file and libpng's structures, while read_png does all the
 * reading that can fail and reports it as false, so that one place cleans up and throws.
 */
#include "tests/support/png_decoding.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

namespace mapgen {

namespace {

// libpng errors longjmp back here; nothing in here needs a destructor.
bool read_png(png_structp png, png_infop info, std::FILE* file, DecodedPng* decoded) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    decoded->width = png_get_image_width(png, info);
    decoded->height = png_get_image_height(png, info);
    decoded->bit_depth = png_get_bit_depth(png, info);
    decoded->color_type = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    int colour_count = 0;
    if (png_get_PLTE(png, info, &colours, &colour_count) != 0) {
        for (int i = 0; i < colour_count; ++i) {
            decoded->palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
        }
    }
    // Fewer bits than 8: one byte a pixel all the same.
    if (decoded->bit_depth < 8) png_set_packing(png);
    // Comes after the packing is asked for, so that the row size below counts unpacked pixels: a
    // row of 10 indices of 4 bits takes 10 bytes, not 5. The bit_depth already taken stays 4, as
    // stored.
    png_read_update_info(png, info);
    const std::size_t row_bytes = png_get_rowbytes(png, info);
    decoded->pixels.resize(row_bytes * decoded->height);
    for (std::uint32_t y = 0; y < decoded->height; ++y) {
        png_read_row(png, &decoded->pixels[y * row_bytes], nullptr);
    }
    // Reads on to the end of the file, so an error after the last row fails the read too.
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

DecodedPng decode_png(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (file == nullptr) throw std::runtime_error("cannot open " + path.string());
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    DecodedPng decoded;
    // A null png leaves info null as well, so this one test covers both.
    const bool read = info != nullptr && read_png(png, info, file, &decoded);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    if (!read) throw std::runtime_error("libpng cannot read " + path.string());
    return decoded;
}

}  // namespace mapgen
