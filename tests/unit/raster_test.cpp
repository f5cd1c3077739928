#include <gtest/gtest.h>

#include "platform/raster.h"

TEST(Raster, FillStaysInsideABox) {
    Raster raster;
    raster.draw_box(0, 0, 10, 10, 15);
    raster.boundary_fill(1, 1, 2, 15);
    EXPECT_EQ(raster.at(5, 5), 2);
    EXPECT_EQ(raster.at(0, 0), 15);
    EXPECT_EQ(raster.at(11, 5), 0);
}
