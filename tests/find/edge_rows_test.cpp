// A picture's boxes read where its first and last rows of boxes are one
// row of pixels at the image's very edges: only pixels inside are looked at
// (AddressSanitizer's build tells), and the boxes are the picture's.
#include <gtest/gtest.h>

#include "find/picture_grid.h"
#include "runs/run_start.h"
#include "tests/support/hostile_pngs.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

class EdgeRows : public testing::TestWithParam<std::uint32_t> {};

TEST_P(EdgeRows, GiveThePicturesBoxes) {
    const std::vector<std::uint8_t> raster =
        drawn_picture(start_random_state(RunNumber{GetParam()}), 3);
    const std::vector<FoundPicture> whole = read_pictures(rgb_of_raster(raster)).pictures;
    const std::vector<FoundPicture> at_edges = read_pictures(edge_row_grid(raster)).pictures;
    ASSERT_FALSE(whole.empty());
    ASSERT_FALSE(at_edges.empty());
    EXPECT_EQ(at_edges.front().boxes, whole.front().boxes);
}

INSTANTIATE_TEST_SUITE_P(Runs, EdgeRows, testing::Values(0u, 5u, 4321u));

}  // namespace
}  // namespace mapgen
