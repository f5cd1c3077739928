// Random sequences of drawing operations, partly off the raster and in any
// colours, against the same operations on a plain byte picture, compared
// pixel by pixel after every one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "raster/raster.h"
#include "tests/unit/raster_pictures.h"

namespace mapgen {

namespace {

// A fixed sequence of numbers, the same on every build.
class Rolls {
  public:
    explicit Rolls(std::uint32_t seed) : state_(seed) {}
    // 0..n-1.
    int below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }

  private:
    std::uint32_t state_;
};

void reference_fill_rect(Picture& picture, const Rect& area, int colour) {
    const Rect inside = area.intersected(FULL_SCREEN);
    for (int y = inside.y0; y <= inside.y1; ++y) {
        for (int x = inside.x0; x <= inside.x1; ++x) picture.set(x, y, colour);
    }
}

void reference_draw_box(Picture& picture, int x1, int y1, int x2, int y2, int colour) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (int y = std::max(top, 0); y <= std::min(bottom, SCREEN_HEIGHT - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, SCREEN_WIDTH - 1); ++x) {
            if (x == left || x == right || y == top || y == bottom) picture.set(x, y, colour);
        }
    }
}

// Mostly the border colour 15, sometimes anything, outside 0..15 too.
int some_colour(Rolls& rolls) {
    return rolls.chance(50) ? 15 : rolls.between(-20, 40);
}

class RandomOperations : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomOperations, MatchAPlainPictureAfterEveryOperation) {
    Rolls rolls(GetParam());
    Raster raster;
    Picture expected;
    // The box drawn last: fills are often seeded just inside it, as the map's are.
    int box_x = 0, box_y = 0, box_colour = 15;
    for (int step = 0; step < 200; ++step) {
        const Picture before(raster);
        const std::uint64_t version_before = raster.version();
        const int kind = rolls.below(100);
        std::string what;
        if (kind < 45) {
            const int x1 = rolls.between(-60, 700), y1 = rolls.between(-60, 540);
            // Mostly boxes of the map's size, some far larger, either way round.
            const int size = rolls.chance(60) ? 10 : rolls.between(0, 200);
            const int x2 = x1 + (rolls.chance(50) ? size : -size);
            const int y2 = y1 + (rolls.chance(50) ? size : -rolls.between(0, 200));
            const int colour = some_colour(rolls);
            raster.draw_box(x1, y1, x2, y2, colour);
            reference_draw_box(expected, x1, y1, x2, y2, colour);
            box_x = std::min(x1, x2), box_y = std::min(y1, y2), box_colour = colour;
            what = "draw_box(" + std::to_string(x1) + ", " + std::to_string(y1) + ", " +
                   std::to_string(x2) + ", " + std::to_string(y2) + ", " + std::to_string(colour);
        } else if (kind < 55) {
            const int x0 = rolls.between(-100, 700), y0 = rolls.between(-100, 540);
            const Rect area{x0, y0, x0 + rolls.between(-5, 150), y0 + rolls.between(-5, 150)};
            const int colour = some_colour(rolls);
            raster.fill_rect(area, colour);
            reference_fill_rect(expected, area, colour);
            what = "fill_rect(" + std::to_string(x0) + ", " + std::to_string(y0) + ", " +
                   std::to_string(colour);
        } else if (kind < 65) {
            // Scattered dots, which give a fill ragged edges to find its way around.
            const int x0 = rolls.between(-20, 640), y0 = rolls.between(-20, 480);
            for (int dot = 0; dot < 300; ++dot) {
                const int x = x0 + rolls.below(60), y = y0 + rolls.below(60);
                raster.fill_rect({x, y, x, y}, 15);
                reference_fill_rect(expected, {x, y, x, y}, 15);
            }
            what = "dots around (" + std::to_string(x0) + ", " + std::to_string(y0);
        } else if (kind < 80) {
            // A box and a fill, at once: mostly the map's boxes and seeds.
            const int x1 = rolls.between(-20, 660), y1 = rolls.between(-20, 500);
            const int size = rolls.chance(70) ? 10 : rolls.between(0, 30);
            const int x2 = x1 + (rolls.chance(80) ? size : -size);
            const int y2 = y1 + (rolls.chance(80) ? size : -size);
            const int colour = rolls.chance(70) ? 15 : some_colour(rolls);
            const int left = std::min(x1, x2), top = std::min(y1, y2);
            const bool map_seed = rolls.chance(70);
            const int x = map_seed ? left + 1 : left + rolls.between(-2, size + 2);
            const int y = map_seed ? top + 1 : top + rolls.between(-2, size + 2);
            const int border = rolls.chance(80) ? colour : some_colour(rolls);
            const int fill = rolls.chance(10) ? border : rolls.between(-20, 40);
            raster.draw_box_then_fill({x1, y1, x2, y2, colour}, x, y, fill, border);
            reference_draw_box(expected, x1, y1, x2, y2, colour);
            reference_flood_fill(expected, x, y, fill, border);
            what = "draw_box_then_fill(" + std::to_string(x1) + ", " + std::to_string(y1) + ", " +
                   std::to_string(x2) + ", " + std::to_string(y2) + ", " + std::to_string(colour) +
                   "; " + std::to_string(x) + ", " + std::to_string(y) + ", " +
                   std::to_string(fill) + ", " + std::to_string(border);
        } else {
            const bool inside_box = rolls.chance(50);
            const int x = inside_box ? box_x + 1 : rolls.between(-20, 660);
            const int y = inside_box ? box_y + 1 : rolls.between(-20, 500);
            const int border = inside_box && rolls.chance(70) ? box_colour : some_colour(rolls);
            const bool on_raster = FULL_SCREEN.contains(x, y);
            const int roll = rolls.below(100);
            // Sometimes the border colour itself, sometimes the seed's own colour.
            const int fill = roll < 15                ? border
                             : roll < 35 && on_raster ? expected.at(x, y)
                                                      : rolls.between(-20, 40);
            raster.boundary_fill(x, y, fill, border);
            reference_flood_fill(expected, x, y, fill, border);
            what = "boundary_fill(" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                   std::to_string(fill) + ", " + std::to_string(border);
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + what + ")");
        ASSERT_NO_FATAL_FAILURE(expect_same_picture(raster, expected));
        ASSERT_NO_FATAL_FAILURE(expect_version_moved_on_change(before, version_before, raster));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomOperations, testing::Values(1u, 20261222u, 7u, 99u));

// Columns of boxes with their fills, as the map draws them, mostly right
// after a clear of the raster and mostly on the map's grid, and between them
// a few other drawings that leave pixels where the raster could take the
// boxes' insides for black.
class RandomMapColumns : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomMapColumns, MatchAPlainPictureAfterEveryOperation) {
    Rolls rolls(GetParam());
    Raster raster;
    Picture expected;
    for (int step = 0; step < 60; ++step) {
        const Picture before(raster);
        const std::uint64_t version_before = raster.version();
        const int kind = rolls.below(100);
        std::string what;
        if (kind < 15) {
            raster.fill_rect(FULL_SCREEN, rolls.chance(80) ? 0 : rolls.between(1, 15));
            expected = Picture{};
            for (int y = 0; y < SCREEN_HEIGHT; ++y) {
                for (int x = 0; x < SCREEN_WIDTH; ++x) expected.set(x, y, raster.at(0, 0));
            }
            what = "clear";
        } else if (kind < 30) {
            // A dot or a line, in the border colour or another, maybe
            // inside a box still to come or in one of its words beside it.
            const int x = rolls.between(0, 639), y = rolls.between(0, 479);
            const Rect area{x, y, x + rolls.below(3) * rolls.below(12), y + rolls.below(2)};
            const int colour = rolls.chance(60) ? 15 : rolls.between(0, 15);
            raster.fill_rect(area, colour);
            reference_fill_rect(expected, area, colour);
            what = "fill_rect(" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                   std::to_string(colour);
        } else {
            // A column, from some row of the grid down.
            const bool on_grid = rolls.chance(80);
            const int x = on_grid ? 10 * rolls.between(0, 63) : rolls.between(-15, 645);
            const int size = on_grid || rolls.chance(50) ? 10 : rolls.between(1, 20);
            const int border = rolls.chance(85) ? 15 : rolls.between(0, 15);
            const int first = rolls.between(-1, 48), count = rolls.between(1, 49);
            for (int r = first; r < first + count; ++r) {
                const int y = on_grid ? 10 * r : 7 * r + 3;
                const int fill = rolls.chance(95) ? std::array{1, 2, 6, 14}[rolls.below(4)]
                                                  : rolls.between(0, 15);
                const int seed_x = rolls.chance(90) ? x + 1 : x + rolls.between(-1, size + 1);
                raster.draw_box_then_fill({x, y, x + size, y + size, border}, seed_x, y + 1, fill,
                                          border);
                reference_draw_box(expected, x, y, x + size, y + size, border);
                reference_flood_fill(expected, seed_x, y + 1, fill, border);
                SCOPED_TRACE("box at (" + std::to_string(x) + ", " + std::to_string(y) +
                             "), seed x " + std::to_string(seed_x) + ", fill " +
                             std::to_string(fill) + ", border " + std::to_string(border));
                ASSERT_NO_FATAL_FAILURE(expect_same_picture(raster, expected));
            }
            what = "column at " + std::to_string(x);
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + what + ")");
        ASSERT_NO_FATAL_FAILURE(expect_same_picture(raster, expected));
        ASSERT_NO_FATAL_FAILURE(expect_version_moved_on_change(before, version_before, raster));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomMapColumns, testing::Values(3u, 20261225u, 41u));

}  // namespace

}  // namespace mapgen
