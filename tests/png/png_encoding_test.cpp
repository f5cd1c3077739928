// PNG files as mapgen-render writes them: zlib's reason when it cannot
// encode.
#include "png/png_encoding.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "raster/raster.h"

namespace mapgen {
namespace {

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
