// PNG files as mapgen-render writes them read back by libpng: every width,
// odd ones too, whose last byte holds one pixel; and zlib's reason when it
// cannot encode.
#include "png/png_encoding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "interfaces/palette.h"
#include "raster/raster.h"
#include "tests/support/png_decoding.h"
#include "tests/support/temporary_folder.h"

namespace mapgen {
namespace {

class PngWidths : public testing::TestWithParam<int> {};

TEST_P(PngWidths, ReadBackAsThePaletteIndicesWritten) {
    const int width = GetParam(), height = 3;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>((i * 7 + i / 5) % PALETTE_SIZE);
    }
    const std::vector<std::uint8_t> png = encode_indexed_png(width, height, pixels);
    TemporaryFolder folder;
    const auto file = folder.path() / "picture.png";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    const DecodedPng decoded = decode_png(file);
    EXPECT_EQ(decoded.width, static_cast<std::uint32_t>(width));
    EXPECT_EQ(decoded.height, static_cast<std::uint32_t>(height));
    EXPECT_EQ(decoded.bit_depth, 4);
    EXPECT_EQ(decoded.pixels, pixels);
}

INSTANTIATE_TEST_SUITE_P(Widths, PngWidths, testing::Values(1, 2, 3, 15, 17, SCREEN_WIDTH + 1));

TEST(PngEncoding, GivesZlibsReasonWhenItCannotEncode) {
    const Raster raster;
    // A level zlib does not have.
    try {
        encode_indexed_png(raster, {42, 4, 16, 258, 16});
        FAIL() << "encoded";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "zlib could not encode the picture: stream error");
    }
}

}  // namespace
}  // namespace mapgen
