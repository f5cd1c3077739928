// The grid read at each scale, nearest and smooth, wherever the picture
// lies on a desktop: its boxes are the generator's, its area where it was
// put; too small a picture is told by its pitch.
#include "find/picture_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "interfaces/palette.h"
#include "raster/raster.h"
#include "runs/run_start.h"
#include "tests/find/known_boxes.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

struct GridCase {
    const char* name;
    std::size_t width, height;  // the picture as shown
    bool smooth;
    std::size_t x, y;  // where on a 2000 x 1500 desktop
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

const std::uint32_t STATE = start_random_state(RunNumber{4321});

class GridScales : public testing::TestWithParam<GridCase> {};

TEST_P(GridScales, GiveTheGeneratorsBoxesWhereThePictureLies) {
    const GridCase& c = GetParam();
    const RgbPicture raster = rgb_of_raster(drawn_picture(STATE, 1));
    const RgbPicture shown = c.smooth ? scaled_smooth(raster, c.width, c.height)
                                      : scaled_nearest(raster, c.width, c.height);
    const GridReading reading = read_pictures(on_desktop(shown, 2000, 1500, c.x, c.y));

    ASSERT_EQ(reading.pictures.size(), 1u);
    EXPECT_EQ(reading.pictures[0].boxes, boxes_of_state(STATE));
    // Within a box of the grid's edges: 49 boxes across from the left, 48
    // down to the picture's bottom.
    const PixelArea& area = reading.pictures[0].area;
    const double scale = static_cast<double>(c.width) / SCREEN_WIDTH;
    const double pitch = CELL_PITCH * scale;
    const auto grid_width = static_cast<std::size_t>(GRID_COLUMNS * pitch);
    const auto near = [&](int found, std::size_t edge) {
        return std::abs(found - static_cast<double>(edge)) <= pitch;
    };
    EXPECT_TRUE(near(area.left, c.x)) << area.left;
    EXPECT_TRUE(near(area.top, c.y)) << area.top;
    EXPECT_TRUE(near(area.right, c.x + grid_width - 1)) << area.right;
    EXPECT_TRUE(near(area.bottom, c.y + c.height - 1)) << area.bottom;
}

INSTANTIATE_TEST_SUITE_P(Shown, GridScales,
                         testing::Values(GridCase{"Unscaled", 640, 480, false, 0, 0},
                                         GridCase{"UnscaledAtAnOddPlace", 640, 480, false, 317,
                                                  201},
                                         GridCase{"SmallestReadable", 256, 192, false, 40, 30},
                                         GridCase{"TwiceNearest", 1280, 960, false, 13, 7},
                                         GridCase{"TwiceSmooth", 1280, 960, true, 13, 7},
                                         GridCase{"FullScreenNearest", 1440, 1080, false, 240, 0},
                                         GridCase{"FullScreenSmooth", 1440, 1080, true, 241, 3},
                                         GridCase{"ThreeTimesSmooth", 1920, 1440, true, 0, 0},
                                         GridCase{"OneAndAHalfSmooth", 960, 720, true, 501, 333}),
                         testing::PrintToStringParamName());

TEST(GridScales, TooSmallAPictureIsToldByItsPitch) {
    const RgbPicture raster = rgb_of_raster(drawn_picture(STATE, 1));
    const GridReading reading =
        read_pictures(on_desktop(scaled_nearest(raster, 192, 144), 800, 600, 100, 100));
    EXPECT_TRUE(reading.pictures.empty());
    ASSERT_TRUE(reading.too_small_pitch.has_value());
    EXPECT_NEAR(*reading.too_small_pitch, 3.0, 0.2);
}

// A narrow pane over many boxes leaves every row of boxes read: the grid is
// told, where it lies and how far apart its boxes are, but no picture.
TEST(GridScales, ManyBoxesCoveredGiveTheGridsPart) {
    const RgbPicture raster = rgb_of_raster(drawn_picture(STATE, 1));
    // Its 25 pixels across hide columns 20 and 21 whole, rows 10 to 39.
    const GridReading reading = read_pictures(with_pane(raster, 200, 100, 25, 300));
    EXPECT_TRUE(reading.pictures.empty());
    ASSERT_TRUE(reading.part.has_value());
    EXPECT_EQ(reading.part->hidden, 2 * 30);
    EXPECT_NEAR(reading.part->pitch, CELL_PITCH, 0.05);
    EXPECT_NEAR(reading.part->area.left, 0, 1);
    EXPECT_NEAR(reading.part->area.right, GRID_COLUMNS * CELL_PITCH - 1, 1);
}

// The picture with every row of its grid's lines painted as the row below:
// columns of boxes that no line parts into rows are no grid of boxes.
TEST(GridScales, BoxesNoLinePartsIntoRowsAreNoPicture) {
    RgbPicture shot = rgb_of_raster(drawn_picture(STATE, 1));
    const std::size_t row_bytes = shot.width * 3;
    for (std::size_t y = 0; y + 1 < shot.height; y += CELL_PITCH) {
        std::copy_n(&shot.bytes[(y + 1) * row_bytes], row_bytes, &shot.bytes[y * row_bytes]);
    }
    EXPECT_TRUE(read_pictures(shot).pictures.empty());
}

// Two rows of six boxes 5 pixels apart, the second 3 pixels right of the
// first: their last boxes lie close enough to be taken for one grid's, yet
// the mean of the two lies off both, so that no box is on that grid.
TEST(GridScales, RowsOfBoxesOffTheirMeanGiveNoPart) {
    constexpr std::size_t WIDTH = 100, PITCH = 5;
    RgbPicture image{WIDTH, 2, std::vector<std::uint8_t>(WIDTH * 2 * 3, 0)};
    const auto paint = [&](std::size_t x, std::size_t y, const Rgb& c) {
        std::uint8_t* p = &image.bytes[(y * WIDTH + x) * 3];
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
    };
    for (std::size_t y = 0; y < 2; ++y) {
        const std::size_t left = 11 + 3 * y;
        for (std::size_t x = left; x <= left + 6 * PITCH; ++x) {
            paint(x, y, PALETTE[(x - left) % PITCH == 0 ? COLOR_WHITE : COLOR_GREEN]);
        }
    }
    const GridReading reading = read_pictures(image);
    EXPECT_TRUE(reading.pictures.empty());
    EXPECT_FALSE(reading.part.has_value());
}

}  // namespace
}  // namespace mapgen
