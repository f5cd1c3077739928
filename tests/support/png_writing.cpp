/*
 * Stores an RGB picture as a PNG in one of several sample layouts. write_png picks the layout, has
 * samples() build all rows in memory, then lets encode() pass them to libpng. samples() and
 * encode() must agree on the layout, since the row length is worked out again from it. Failures
 * reach the caller as exceptions, those of libpng after the structs and the stream are released.
 */
#include "tests/support/png_writing.h"

#include <png.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

namespace mapgen {

namespace {

// How a kind maps to the PNG header and to the bytes a pixel takes: channels * bit_depth / 8, so 8
// for RGBA16.
struct Layout {
    int colour_type;
    int bit_depth;
    std::size_t channels;  // samples a pixel, as written
};

Layout layout_of(PngKind kind) {
    switch (kind) {
        case PngKind::PALETTE:
            return {PNG_COLOR_TYPE_PALETTE, 8, 1};
        case PngKind::RGB:
            return {PNG_COLOR_TYPE_RGB, 8, 3};
        case PngKind::RGBA:
            return {PNG_COLOR_TYPE_RGB_ALPHA, 8, 4};
        case PngKind::GREY:
            return {PNG_COLOR_TYPE_GRAY, 8, 1};
        case PngKind::GREY_ALPHA:
            return {PNG_COLOR_TYPE_GRAY_ALPHA, 8, 2};
        case PngKind::RGB16:
            return {PNG_COLOR_TYPE_RGB, 16, 3};
        case PngKind::RGBA16:
            return {PNG_COLOR_TYPE_RGB_ALPHA, 16, 4};
    }
    throw std::logic_error("unknown PNG kind");
}

// The samples of every pixel as the kind stores them, 16-bit ones high
// byte first; the palette's colours go to `palette`.
std::vector<std::uint8_t> samples(const RgbPicture& image, PngKind kind, const Layout& layout,
                                  std::vector<png_color>& palette) {
    std::vector<std::uint8_t> bytes;
    std::map<std::uint32_t, std::uint8_t> indices;
    const int sample_bytes = layout.bit_depth / 8;
    auto put = [&](std::uint8_t value) {
        for (int b = 0; b < sample_bytes; ++b) bytes.push_back(value);  // v * 257 for 16 bits
    };
    for (std::size_t y = 0; y < image.height; ++y) {
        for (std::size_t x = 0; x < image.width; ++x) {
            const std::uint8_t* rgb = image.at(x, y);
            if (kind == PngKind::PALETTE) {
                const std::uint32_t key = rgb[0] << 16 | rgb[1] << 8 | rgb[2];
                // The next free index is offered and kept only if the colour is new, so indices
                // follow first appearance. At 256 colours the cast would wrap to 0, but the throw
                // comes before that index is used.
                auto [at, added] = indices.emplace(key, static_cast<std::uint8_t>(palette.size()));
                if (added) {
                    if (palette.size() == 256) throw std::runtime_error("over 256 colours");
                    palette.push_back({rgb[0], rgb[1], rgb[2]});
                }
                bytes.push_back(at->second);
            } else if (layout.colour_type == PNG_COLOR_TYPE_GRAY ||
                       layout.colour_type == PNG_COLOR_TYPE_GRAY_ALPHA) {
                // The weights add up to 1000, so white stays 255; pure red gives 255 * 299 / 1000
                // = 76, rounded down.
                put(static_cast<std::uint8_t>((rgb[0] * 299 + rgb[1] * 587 + rgb[2] * 114) / 1000));
                // The picture has no alpha, so its pixels are written opaque.
                if (layout.channels == 2) put(255);
            } else {
                for (int c = 0; c < 3; ++c) put(rgb[c]);
                if (layout.channels == 4) put(255);
            }
        }
    }
    return bytes;
}

// libpng errors longjmp back here; nothing in here needs a destructor.
bool encode(png_structp png, png_infop info, std::FILE* file, const RgbPicture& image,
            const Layout& layout, bool interlaced, const std::vector<png_color>& palette,
            std::uint8_t* bytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), layout.bit_depth, layout.colour_type,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // `palette` is filled for PngKind::PALETTE alone, and must be set before png_write_info writes
    // it out.
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    png_write_info(png, info);
    const std::size_t row_bytes = image.width * layout.channels * (layout.bit_depth / 8);
    // Adam7 takes 7 passes, no interlacing takes 1. libpng wants all rows in each pass and picks
    // out the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t y = 0; y < image.height; ++y) png_write_row(png, bytes + y * row_bytes);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

void write_png(const std::filesystem::path& file, const RgbPicture& image, PngKind kind,
               bool interlaced) {
    const Layout layout = layout_of(kind);
    std::vector<png_color> palette;
    // The samples come before the file is opened, so a picture with too many colours leaves an
    // existing file as it was.
    std::vector<std::uint8_t> bytes = samples(image, kind, layout, palette);
    std::FILE* stream = std::fopen(file.string().c_str(), "wb");
    if (stream == nullptr) throw std::runtime_error("cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    const bool written = info != nullptr && encode(png, info, stream, image, layout, interlaced,
                                                   palette, bytes.data());
    png_destroy_write_struct(&png, &info);
    // fclose writes out what is still buffered, so a full disk may show up only here.
    const bool closed = std::fclose(stream) == 0;
    if (!written || !closed) throw std::runtime_error("libpng could not write " + file.string());
}

}  // namespace mapgen
