#include <gtest/gtest.h>

#include "platform/raster.h"
#include "tests/window/mapgen_window.h"
#include "tests/window/window_fixture.h"

TEST(WindowOpens, CaptionedUntitledAt640x480) {
    MapgenWindow mapgen;
    EXPECT_EQ(mapgen.x().window_name(mapgen.window()), "Untitled");
    EXPECT_EQ(mapgen.x().window_size(mapgen.window()),
              (XClient::Size{SCREEN_WIDTH, SCREEN_HEIGHT}));
}

TEST_F(WindowTest, FirstAndSecondPicturesArePixelExact) {
    start_at_first_picture();
    ASSERT_TRUE(shows_within(expected()));
    window_->x().tap({"space"});
    EXPECT_TRUE(shows_within(next_expected()));
}
