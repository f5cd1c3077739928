#include "window/icon_and_pointer.h"

#include <gtest/gtest.h>

#include <set>

#include "interfaces/palette.h"

namespace mapgen {

namespace {

// The pointer as SDL_CreateCursor reads it: mask 0 is transparent, mask 1
// with data 1 black, with data 0 white; data 1 without mask inverts.
enum class Shade { TRANSPARENT, BLACK, WHITE, INVERTED };

Shade shade_at(const PointerImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= POINTER_SIZE || y >= POINTER_SIZE) return Shade::TRANSPARENT;
    const int byte = (y * POINTER_SIZE + x) / 8;
    const int bit = 0x80 >> (x % 8);
    const bool data = (image.data[byte] & bit) != 0;
    const bool mask = (image.mask[byte] & bit) != 0;
    if (!mask) return data ? Shade::INVERTED : Shade::TRANSPARENT;
    return data ? Shade::BLACK : Shade::WHITE;
}

TEST(ArrowPointer, HotSpotIsTheTipAndOpaqueBlack) {
    const PointerImage arrow = arrow_pointer();
    EXPECT_EQ(arrow.hot_x, 0);
    EXPECT_EQ(arrow.hot_y, 0);
    EXPECT_EQ(shade_at(arrow, 0, 0), Shade::BLACK);
}

TEST(ArrowPointer, BlackOutlineAroundAWhiteInside) {
    const PointerImage arrow = arrow_pointer();
    int white = 0, black = 0;
    for (int y = 0; y < POINTER_SIZE; ++y) {
        for (int x = 0; x < POINTER_SIZE; ++x) {
            const Shade here = shade_at(arrow, x, y);
            ASSERT_NE(here, Shade::INVERTED) << x << "," << y;
            if (here == Shade::TRANSPARENT) continue;
            (here == Shade::WHITE ? white : black) += 1;
            // Off the image counts as transparent, so the edge needs black too.
            const bool at_rim = shade_at(arrow, x - 1, y) == Shade::TRANSPARENT ||
                                shade_at(arrow, x + 1, y) == Shade::TRANSPARENT ||
                                shade_at(arrow, x, y - 1) == Shade::TRANSPARENT ||
                                shade_at(arrow, x, y + 1) == Shade::TRANSPARENT;
            if (at_rim) {
                EXPECT_EQ(here, Shade::BLACK) << "rim pixel " << x << "," << y;
            }
        }
    }
    // Mostly white inside a thin outline: a pointer of swapped bits would be all black.
    EXPECT_GT(white, black);
    EXPECT_GT(black, 40);
}

TEST(ArrowPointer, PointsDownAndRightFromItsTip) {
    const PointerImage arrow = arrow_pointer();
    // The left side runs straight down from the tip, the upper edge diagonally.
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(shade_at(arrow, 0, k), Shade::BLACK) << k;
        EXPECT_EQ(shade_at(arrow, k, k), Shade::BLACK) << k;
        EXPECT_EQ(shade_at(arrow, k + 1, k), Shade::TRANSPARENT) << k;
    }
}

TEST(Icon, UsesThePaletteAndAWhiteGrid) {
    const auto icon = icon_pixels();
    std::set<int> inside_colours;
    constexpr int BOX = ICON_SIZE / 8;
    for (int y = 0; y < ICON_SIZE; ++y) {
        for (int x = 0; x < ICON_SIZE; ++x) {
            const int colour = icon[y * ICON_SIZE + x];
            ASSERT_LT(colour, PALETTE_SIZE);
            if (x % BOX == 0 || y % BOX == 0) {
                EXPECT_EQ(colour, COLOR_WHITE) << "grid at " << x << "," << y;
            } else {
                EXPECT_NE(colour, COLOR_WHITE) << "box at " << x << "," << y;
                // Each box one colour, like a cell of the map.
                EXPECT_EQ(colour, icon[(y - y % BOX + 1) * ICON_SIZE + x - x % BOX + 1]);
                inside_colours.insert(colour);
            }
        }
    }
    EXPECT_EQ(inside_colours, (std::set<int>{COLOR_BLUE, COLOR_GREEN, COLOR_BROWN, COLOR_YELLOW}));
}

}  // namespace

}  // namespace mapgen
