#include <gtest/gtest.h>

#include "platform/raster.h"
#include "tests/window/mapgen_window.h"

TEST(WindowOpens, CaptionedUntitledAt640x480) {
    MapgenWindow mapgen;
    EXPECT_EQ(mapgen.x().window_name(mapgen.window()), "Untitled");
    EXPECT_EQ(mapgen.x().window_size(mapgen.window()),
              (XClient::Size{SCREEN_WIDTH, SCREEN_HEIGHT}));
}
