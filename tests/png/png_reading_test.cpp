// The PNG reader gives every pixel of an image of any size, interlaced or
// not, though it stops feeding libpng at the last row.
#include <gtest/gtest.h>

#include <tuple>

#include "image_reading/image_reading.h"
#include "tests/support/png_writing.h"
#include "tests/support/temporary_folder.h"

namespace mapgen {
namespace {

// Every pixel a colour of its own, as far as the bytes go.
RgbPicture numbered(std::size_t width, std::size_t height) {
    RgbPicture image{width, height, std::vector<std::uint8_t>(width * height * 3)};
    for (std::size_t i = 0; i < image.bytes.size(); ++i) {
        image.bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    }
    return image;
}

using Size = std::tuple<std::size_t, std::size_t>;

class ReadBack : public testing::TestWithParam<std::tuple<Size, bool>> {};

TEST_P(ReadBack, GivesEveryPixel) {
    const auto [size, interlaced] = GetParam();
    const auto [width, height] = size;
    TemporaryFolder folder;
    const auto file = folder.path() / "image.png";
    const RgbPicture image = numbered(width, height);
    write_png(file, image, PngKind::RGB, interlaced);
    const RgbPicture read = read_image_as_rgb(file);
    EXPECT_EQ(read.width, width);
    EXPECT_EQ(read.height, height);
    EXPECT_EQ(read.bytes, image.bytes);
}

// Adam7's passes: small images leave some of them empty, the last one too.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadBack,
                         testing::Combine(testing::Values(Size{1, 1}, Size{1, 2}, Size{2, 1},
                                                          Size{1, 5}, Size{5, 1}, Size{3, 3},
                                                          Size{2, 9}, Size{9, 2}, Size{8, 8},
                                                          Size{9, 7}, Size{33, 17}, Size{640, 480}),
                                          testing::Bool()));

}  // namespace
}  // namespace mapgen
