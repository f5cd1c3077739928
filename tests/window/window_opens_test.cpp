/*
 * Starts mapgen and reads back through the X server the title, size, size hints and icon of its
 * window; fixed_size() would yield nothing if the window could be resized.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "raster/raster.h"
#include "tests/window/mapgen_window.h"

namespace mapgen {

TEST(WindowOpens, CaptionedUntitledAt640x480WithFixedSizeAndIcon) {
    MapgenWindow mapgen;
    XClient& x = mapgen.x();
    const XClient::Size raster{SCREEN_WIDTH, SCREEN_HEIGHT};
    EXPECT_EQ(x.window_name(mapgen.window()), "Untitled");
    EXPECT_EQ(x.window_size(mapgen.window()), raster);
    EXPECT_EQ(x.fixed_size(mapgen.window()), std::optional(raster));
    EXPECT_EQ(x.icon_size(mapgen.window()), (XClient::Size{32, 32}));
}

}  // namespace mapgen
