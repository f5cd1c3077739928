// Rows of boxes in one row of pixels: where each box's middle is, how far
// apart, which are hidden, and none where the row runs along a grid line or
// holds fewer boxes than asked for.
#include "find/box_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "find/visible_boxes.h"
#include "runs/run_start.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

struct RowCase {
    const char* name;
    std::size_t width;  // the picture shown this wide, nearest; 640 unscaled
    bool pointer;       // the pointer's tip at (103, 52) of the unscaled picture
    std::size_t y;      // the row of pixels, unscaled
    std::size_t fewest;
    std::size_t rows;    // rows of boxes found in it
    std::size_t hidden;  // boxes of the row hidden
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxRows : public testing::TestWithParam<RowCase> {};

TEST_P(BoxRows, FindTheBoxesOfTheRow) {
    const RowCase& c = GetParam();
    RgbPicture raster = rgb_of_raster(drawn_picture(start_random_state(RunNumber{77}), 1));
    if (c.pointer) raster = with_pointer(raster, 103, 52);
    const double scale = static_cast<double>(c.width) / SCREEN_WIDTH;
    const RgbPicture shown = scaled_nearest(raster, c.width, c.width * 3 / 4);
    const auto y = static_cast<std::size_t>(static_cast<double>(c.y) * scale);

    const std::vector<BoxRow> rows = box_rows(shown, y, c.fewest);

    ASSERT_EQ(rows.size(), c.rows);
    if (c.rows == 0) return;
    const BoxRow& row = rows[0];
    EXPECT_EQ(row.y, static_cast<int>(y));
    ASSERT_EQ(row.middles.size(), static_cast<std::size_t>(GRID_COLUMNS));
    EXPECT_NEAR(row.pitch, CELL_PITCH * scale, 0.05);
    std::size_t hidden = 0;
    for (std::size_t column = 0; column < row.middles.size(); ++column) {
        if (std::isnan(row.middles[column])) {
            ++hidden;
            continue;
        }
        // The middle of the box's inside, between the white lines.
        const double middle = (CELL_PITCH * static_cast<double>(column) + CELL_PITCH / 2.0) * scale;
        EXPECT_NEAR(row.middles[column], middle, scale) << "column " << column;
    }
    EXPECT_EQ(hidden, c.hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BoxRows,
    testing::Values(RowCase{"ThroughTheFirstRowOfBoxes", 640, false, 5, 45, 1, 0},
                    RowCase{"ThroughTheLastRowOnTheScreen", 640, false, 475, 45, 1, 0},
                    RowCase{"AlongAGridLine", 640, false, 10, 45, 0, 0},
                    RowCase{"AskingForMoreThanARowHolds", 640, false, 5, 50, 0, 0},
                    RowCase{"TwiceAsLarge", 1280, false, 255, 45, 1, 0},
                    RowCase{"TwoAndAQuarterAsLarge", 1440, false, 133, 45, 1, 0},
                    RowCase{"UnderThePointer", 640, true, 55, 45, 1, 1},
                    RowCase{"UnderThePointerTwiceAsLarge", 1280, true, 57, 45, 1, 1}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace mapgen
