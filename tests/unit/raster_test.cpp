/*
 * Checks a Raster's drawing calls by comparing whole pictures, including the parts that must stay
 * untouched. The parameterised tests set up a starting picture, note its pixels and version, make
 * the call under test and compare the result with one worked out another way: arithmetic for box
 * sides, a reference flood fill for fills, and two separate calls for the combined box and fill.
 * The order matters, because the earlier picture and version have to be taken after the set-up
 * drawing and before the call. Single tests beside them pin down exact pixels at the raster's
 * edges, colour reduction and the version staying put when nothing is painted.
 */
#include "raster/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "tests/unit/raster_pictures.h"

namespace mapgen {

namespace {

TEST(Raster, FillStaysInsideABox) {
    Raster raster;
    raster.draw_box(0, 0, 10, 10, 15);
    raster.boundary_fill(1, 1, 2, 15);
    // The fill has to reach well past its seed, leave the corner of the border alone and not leak:
    // x = 11 is the first column beyond the right side at x = 10.
    EXPECT_EQ(raster.at(5, 5), 2);
    EXPECT_EQ(raster.at(0, 0), 15);
    EXPECT_EQ(raster.at(11, 5), 0);
}

struct BoxCase {
    const char* name;
    // Two opposite corners, both inclusive, in either order; they may lie partly or wholly off the
    // raster.
    int x1, y1, x2, y2;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BoxCase. It makes a failure show the case's name instead of a dump of the struct's bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawBoxCases : public testing::TestWithParam<BoxCase> {};

TEST_P(DrawBoxCases, DrawsTheFourSidesClippedToTheRaster) {
    const BoxCase& c = GetParam();
    Raster raster;
    raster.draw_box(c.x1, c.y1, c.x2, c.y2, 9);
    // Sorting the corners here lets the four cases that name the same box by different corners
    // share one expectation.
    const int left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
    const int top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
    Picture expected;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            // Clipping comes from the loops visiting raster pixels only, so the sides need no
            // clamping. For ClippedLeft, x runs from -5 to 5: no visited x equals -5, so the left
            // side vanishes, while the top and bottom rows appear from x = 0 to 5 and the right
            // side at x = 5.
            const bool on_side = ((x == left || x == right) && y >= top && y <= bottom) ||
                                 ((y == top || y == bottom) && x >= left && x <= right);
            if (on_side) expected.set(x, y, 9);
        }
    }
    expect_same_picture(raster, expected);
    // A new raster is black and at version 0, so an empty picture and 0 stand for the state before
    // the call.
    expect_version_moved_on_change(Picture{}, 0, raster);
}

// Several cases sit one pixel either side of an edge: 639 and 479 are the last column and row, so
// AroundTheRaster at -1 and 640 by 480 shows nothing, while OnTheRastersEdges shows all four
// sides. The lambda turns each name into a test name suffix, so names must be unique within the
// suite and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DrawBoxCases,
    testing::Values(
        BoxCase{"TopLeftFirst", 10, 20, 30, 45}, BoxCase{"BottomRightFirst", 30, 45, 10, 20},
        BoxCase{"TopRightFirst", 30, 20, 10, 45}, BoxCase{"BottomLeftFirst", 10, 45, 30, 20},
        BoxCase{"OnePixel", 7, 7, 7, 7}, BoxCase{"FlatLine", 5, 9, 60, 9},
        BoxCase{"ClippedLeft", -5, 100, 5, 110}, BoxCase{"ClippedTop", 100, -5, 110, 5},
        BoxCase{"ClippedRight", 635, 100, 645, 110}, BoxCase{"ClippedBottom", 100, 475, 110, 485},
        BoxCase{"AroundTheRaster", -1, -1, 640, 480}, BoxCase{"OnTheRastersEdges", 0, 0, 639, 479},
        BoxCase{"FarBeyond", -100000, -100000, 100000, 100000},
        BoxCase{"HiddenBelow", 200, 480, 210, 490}, BoxCase{"HiddenRight", 640, 10, 650, 20},
        BoxCase{"HiddenAboveLeft", -20, -20, -10, -10},
        BoxCase{"BottomSideJustOff", 200, 470, 210, 480}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST(Raster, BoxAtTheBottomRowShowsTopAndSidesOnly) {
    Raster raster;
    raster.draw_box(200, 470, 210, 480, 15);
    for (int x = 200; x <= 210; ++x) EXPECT_EQ(raster.at(x, 470), 15) << x;
    for (int y = 470; y <= 479; ++y) {
        EXPECT_EQ(raster.at(200, y), 15) << y;
        EXPECT_EQ(raster.at(210, y), 15) << y;
        // The condition on y skips row 470, which belongs to the top side. The rows below it must
        // be black between the sides down to 479, as the bottom side at y = 480 is off the raster
        // and must not be moved up to the last row.
        for (int x = 201; x <= 209 && y > 470; ++x) EXPECT_EQ(raster.at(x, y), 0) << x << "," << y;
    }
}

TEST(Raster, ColoursAreTakenModuloSixteen) {
    Raster raster;
    raster.draw_box(10, 10, 20, 20, 18);
    // 18 is 16 + 2.
    EXPECT_EQ(raster.at(10, 10), 2);
    raster.draw_box(30, 10, 40, 20, -1);
    // Negative colours wrap upwards, so -1 becomes 15; the % operator of C++ alone would give -1.
    EXPECT_EQ(raster.at(30, 10), 15);
    // Border -1 is white, so the fill stays inside the second box.
    raster.boundary_fill(35, 15, 35, -1);
    // Fill colour 35 is 2 * 16 + 3. The next check looks one column past the right side at x = 40
    // to show that border -1 was reduced as well.
    EXPECT_EQ(raster.at(35, 15), 3);
    EXPECT_EQ(raster.at(41, 15), 0);
    raster.fill_rect({0, 0, 3, 3}, 16);
    EXPECT_EQ(raster.at(1, 1), 0);
}

// A picture to fill and where to seed it; the result must match a plain
// breadth-first flood fill of the same picture.
struct FillCase {
    const char* name;
    // Draws the starting picture on a new raster, before the snapshot is taken.
    std::function<void(Raster&)> draw;
    // The colours are passed on unreduced, so a case may hold values outside 0 to 15, and the seed
    // may lie off the raster.
    int x, y, fill, border;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class BoundaryFillCases : public testing::TestWithParam<FillCase> {};

TEST_P(BoundaryFillCases, MatchesAPlainFloodFill) {
    const FillCase& c = GetParam();
    Raster raster;
    c.draw(raster);
    const Picture before(raster);
    const std::uint64_t version_before = raster.version();
    raster.boundary_fill(c.x, c.y, c.fill, c.border);
    // The reference fill works on a copy, because the untouched picture is still needed to tell
    // whether the version should have moved.
    Picture expected = before;
    reference_flood_fill(expected, c.x, c.y, c.fill, c.border);
    expect_same_picture(raster, expected);
    expect_version_moved_on_change(before, version_before, raster);
}

// Splits the box into two triangles by a line from corner to corner. A fill that steps only
// sideways, up and down cannot cross it: going from (150, 149) to (149, 150) would need a diagonal
// step. The cases seed one triangle each, at (150, 120) and (120, 150).
void box_with_diagonal_wall(Raster& r) {
    r.draw_box(100, 100, 200, 200, 15);
    for (int i = 101; i < 200; ++i) set_pixel(r, i, i, 15);  // only corners touch across it
}

void spiral(Raster& r) {
    // One white line winding inwards, leaving a corridor three pixels wide.
    r.draw_box(40, 40, 360, 360, 15);
    constexpr int GAP = 4;
    int x = 50, y = 50, length = 300;
    const int dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
    for (int step = 0; length > 0; ++step) {
        const int d = step % 4;
        // Each run stops with x and y on the first pixel of the next run, which keeps the corners
        // joined. The first run draws x = 50 to 349 at y = 50 and leaves the pen at (350, 50),
        // where the downward run starts.
        for (int i = 0; i < length; ++i, x += dx[d], y += dy[d]) set_pixel(r, x, y, 15);
        // The first three runs are all 300 long; after that the length drops by 4 after every
        // horizontal run. The fourth run therefore goes up 296 pixels from y = 350 and turns at y
        // = 54, leaving rows 51 to 53 open below the first line. Length falls 300, 296, 292 and so
        // on to 0, which ends the loop.
        if (step >= 2 && d % 2 == 0) length -= GAP;
    }
}

void maze_with_gaps(Raster& r) {
    r.draw_box(20, 20, 420, 420, 15);
    // Walls stand at x = 30, 40 up to 410. The gap is at y = 415 for x = 30 and at y = 25 for x =
    // 40, so a fill has to travel nearly the full height of each corridor to get into the next.
    // The stray pixels have colour 4, the fill colour of the case, and must not stop it.
    for (int x = 30; x < 420; x += 10) {
        vertical(r, x, 21, 419, 15);
        // One gap per wall, alternately high and low, and stray fill-coloured pixels.
        set_pixel(r, x, (x / 10) % 2 == 0 ? 25 : 415, 0);
        set_pixel(r, x + 3, 200, 4);
    }
}

void noise(Raster& r) {
    // A fixed seed and unsigned arithmetic, which wraps at 32 bits by definition, give the same
    // picture in every run and on every platform, so a failure can be repeated.
    std::uint32_t s = 12345;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            s = s * 1103515245u + 12345u;
            // The upper half of the state is used because the low bits of a generator with a
            // power-of-two modulus repeat after short periods.
            const std::uint32_t roll = (s >> 16) % 100;
            // The thresholds are cumulative: about 35 in 100 pixels are border, 10 are colour 4, 5
            // are colour 7 and the remaining 50 are black. Colour 4 is the fill colour of one
            // noise case and an ordinary colour to pass over in the other.
            set_pixel(r, x, y, roll < 35 ? 15 : roll < 45 ? 4 : roll < 50 ? 7 : 0);
        }
    }
}

void fill_coloured_wall(Raster& r) {
    r.draw_box(100, 100, 200, 200, 15);
    vertical(r, 150, 101, 199, 4);  // the fill colour itself: no barrier
}

void bottom_row_box(Raster& r) {
    r.draw_box(200, 470, 210, 480, 15);
}

void white_box(Raster& r) {
    r.draw_box(10, 10, 20, 20, 15);
}

// Used with 4 as both fill and border, where a pixel of that colour has to count as a barrier. The
// seed at (15, 15) lies between the boxes and must fill the ring only; the one at (25, 25) must
// stay in the inner box.
void nested_boxes_in_fill_colour(Raster& r) {
    r.draw_box(10, 10, 40, 40, 4);
    r.draw_box(20, 20, 30, 30, 4);
}

void nothing(Raster&) {}

// ColoursModuloSixteen repeats InsideABox with 18 for 2 and -1 for 15. The seeds at x = -1 and 640
// and at y = -1 and 481 are off the raster, where the expected result is the unchanged picture.
INSTANTIATE_TEST_SUITE_P(
    Pictures, BoundaryFillCases,
    testing::Values(
        FillCase{"InsideABox", white_box, 15, 15, 2, 15},
        FillCase{"OutsideABoxFillsTheRest", white_box, 300, 300, 6, 15},
        FillCase{"EmptyRasterWholly", nothing, 320, 240, 3, 15},
        FillCase{"DiagonalGapDoesNotLeak", box_with_diagonal_wall, 150, 120, 2, 15},
        FillCase{"OtherSideOfTheDiagonal", box_with_diagonal_wall, 120, 150, 6, 15},
        FillCase{"BoundedByTheRastersBottomEdge", bottom_row_box, 205, 475, 2, 15},
        FillCase{"PassesThroughFillColouredPixels", fill_coloured_wall, 120, 150, 4, 15},
        FillCase{"SpiralFromItsMiddle", spiral, 200, 200, 14, 15},
        FillCase{"MazeWithGaps", maze_with_gaps, 25, 100, 4, 15},
        FillCase{"Noise", noise, 320, 241, 2, 15},
        FillCase{"NoiseSeededOnTheFillColour", noise, 7, 1, 4, 15},
        FillCase{"FillColourEqualsBorder", nested_boxes_in_fill_colour, 15, 15, 4, 4},
        FillCase{"FillColourEqualsBorderInner", nested_boxes_in_fill_colour, 25, 25, 4, 4},
        FillCase{"ColoursModuloSixteen", white_box, 15, 15, 18, -1},
        FillCase{"SeedOnTheBorderDoesNothing", white_box, 10, 15, 2, 15},
        FillCase{"SeedLeftOfTheRaster", white_box, -1, 15, 2, 15},
        FillCase{"SeedRightOfTheRaster", white_box, 640, 15, 2, 15},
        FillCase{"SeedAboveTheRaster", white_box, 15, -1, 2, 15},
        FillCase{"SeedBelowTheRaster", bottom_row_box, 205, 481, 2, 15}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// draw_box_then_fill against draw_box and boundary_fill one after the other,
// on the same picture; the map's own boxes take the one pass, the others
// must come out the same all the same.
struct BoxThenFillCase {
    const char* name;
    std::function<void(Raster&)> draw;
    // The corners and colour of the box, which may differ from the border colour the fill stops
    // at.
    BoxSides box;
    int x, y, fill, border;
};

void PrintTo(const BoxThenFillCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawBoxThenFillCases : public testing::TestWithParam<BoxThenFillCase> {};

// Both rasters get the same starting picture, and only their pixels are compared with each other.
// The version is checked against the tested raster's own earlier state, since one pass and two
// calls need not raise it by the same amount.
TEST_P(DrawBoxThenFillCases, IsDrawBoxThenBoundaryFill) {
    const BoxThenFillCase& c = GetParam();
    Raster raster, expected;
    c.draw(raster);
    c.draw(expected);
    const std::uint64_t version_before = raster.version();
    const Picture before(raster);
    raster.draw_box_then_fill(c.box, c.x, c.y, c.fill, c.border);
    expected.draw_box(c.box.x1, c.box.y1, c.box.x2, c.box.y2, c.box.colour);
    expected.boundary_fill(c.x, c.y, c.fill, c.border);
    expect_same_picture(raster, Picture(expected));
    expect_version_moved_on_change(before, version_before, raster);
}

// The map's neighbourhood of a box: its left neighbour filled, the column
// left of that drawn.
void left_neighbour(Raster& r) {
    // Its right side at x = 100 is also the left side of the box from 100 to 110 that the cases
    // draw next, so the new box starts on pixels that are already drawn.
    r.draw_box(90, 100, 100, 110, 15);
    r.boundary_fill(91, 101, 2, 15);
}

void dot_in_the_seed_row(Raster& r) {
    left_neighbour(r);
    // Inside the box and in the row of the seed at (101, 101). The fill must flow round the dot
    // through the next row and leave it at 15; painting the inside as a solid block would wipe it
    // out.
    set_pixel(r, 105, 101, 15);
}

void dot_in_a_lower_row(Raster& r) {
    left_neighbour(r);
    set_pixel(r, 105, 107, 15);
}

void wall_across_the_inside(Raster& r) {
    // Cuts the inside in two at row 105, so a fill from (101, 101) covers rows 101 to 104 and must
    // leave 106 to 109 black.
    horizontal(r, 105, 100, 110, 15);
}

void fill_coloured_dot_beside(Raster& r) {
    set_pixel(r, 111, 104, 6);  // outside the box, in one of its words
}

// A box and its fill in one pass just above the next box's inside.
void box_above(Raster& r) {
    // The next box has its top side at row 109, so this box's bottom side at row 110 ends up
    // inside it. A seed at (101, 111) starts below that line, while one at (101, 110) starts on a
    // border pixel and must fill nothing.
    r.draw_box_then_fill({100, 100, 110, 110, 15}, 101, 101, 2, 15);
}

// Beside the top side, where the raster still knows the inside to be black.
void dot_beside_the_top_side(Raster& r) {
    set_pixel(r, 111, 100, 6);
}

// Some cases make the fill ignore the new box or do nothing. In BorderNotTheBoxColour the sides
// are 14 but the fill stops only at 15, so it runs over them and across the whole raster. In
// BlackBorderOnBlack the seed is itself a border pixel, so nothing changes. ColoursModuloSixteen
// comes down to a box of 15, a fill of 2 and a border of 15.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DrawBoxThenFillCases,
    testing::Values(
        BoxThenFillCase{
            "MapBoxTwoWordsWide", left_neighbour, {100, 100, 110, 110, 15}, 101, 101, 6, 15},
        BoxThenFillCase{"MapBoxThreeWordsWide", nothing, {110, 100, 120, 110, 15}, 111, 101, 2, 15},
        BoxThenFillCase{
            "CornersGivenTheOtherWayRound", nothing, {120, 110, 110, 100, 15}, 111, 101, 2, 15},
        BoxThenFillCase{
            "BottomSideBelowTheRaster", nothing, {200, 470, 210, 480, 15}, 201, 471, 2, 15},
        BoxThenFillCase{"TopSideAboveTheRaster", nothing, {200, -5, 210, 5, 15}, 201, 0, 2, 15},
        BoxThenFillCase{"WhollyBelowTheRaster", nothing, {200, 480, 210, 490, 15}, 201, 481, 2, 15},
        BoxThenFillCase{"LeftSideOffTheRaster", nothing, {-5, 100, 5, 110, 15}, 0, 101, 2, 15},
        BoxThenFillCase{
            "RightSideOffTheRaster", nothing, {635, 100, 645, 110, 15}, 636, 101, 2, 15},
        BoxThenFillCase{"BorderPixelInTheSeedRow",
                        dot_in_the_seed_row,
                        {100, 100, 110, 110, 15},
                        101,
                        101,
                        6,
                        15},
        BoxThenFillCase{"BorderPixelInALowerRow",
                        dot_in_a_lower_row,
                        {100, 100, 110, 110, 15},
                        101,
                        101,
                        6,
                        15},
        BoxThenFillCase{"WallSplitsTheInside",
                        wall_across_the_inside,
                        {100, 100, 110, 110, 15},
                        101,
                        101,
                        6,
                        15},
        BoxThenFillCase{"OtherPixelsInTheBoxsWords",
                        fill_coloured_dot_beside,
                        {100, 100, 110, 110, 15},
                        101,
                        101,
                        6,
                        15},
        BoxThenFillCase{"DotBesideTheTopSide",
                        dot_beside_the_top_side,
                        {100, 100, 110, 110, 15},
                        101,
                        101,
                        6,
                        15},
        BoxThenFillCase{
            "BottomOfTheBoxAboveInside", box_above, {100, 109, 110, 119, 15}, 101, 111, 6, 15},
        BoxThenFillCase{"BottomOfTheBoxAboveUnderTheSeed",
                        box_above,
                        {100, 109, 110, 119, 15},
                        101,
                        110,
                        6,
                        15},
        BoxThenFillCase{"BlackBorderOnBlack", nothing, {100, 100, 110, 110, 0}, 101, 101, 6, 0},
        BoxThenFillCase{"BlackFill", left_neighbour, {100, 100, 110, 110, 15}, 101, 101, 0, 15},
        BoxThenFillCase{"SeedOnTheBox", nothing, {100, 100, 110, 110, 15}, 100, 105, 6, 15},
        BoxThenFillCase{"SeedOutsideTheBox", nothing, {100, 100, 110, 110, 15}, 300, 300, 6, 15},
        BoxThenFillCase{
            "BorderNotTheBoxColour", nothing, {100, 100, 110, 110, 14}, 101, 101, 6, 15},
        BoxThenFillCase{
            "FillInTheBorderColour", left_neighbour, {100, 100, 110, 110, 15}, 101, 101, 15, 15},
        BoxThenFillCase{
            "ColoursModuloSixteen", nothing, {100, 100, 110, 110, -1}, 101, 101, 18, 31},
        BoxThenFillCase{"WideBox", nothing, {100, 100, 160, 110, 15}, 101, 101, 6, 15},
        BoxThenFillCase{"NarrowBox", nothing, {100, 100, 103, 110, 15}, 101, 101, 6, 15}),
    [](const testing::TestParamInfo<BoxThenFillCase>& info) { return info.param.name; });

// One seed lies just past each of the left, right and bottom edges, and another one row further
// down. The version must stay at 0 as well as the pixels, so that an ignored fill does not look
// like a change.
TEST(Raster, FillSeededOutsideChangesNothingAndLeavesTheVersion) {
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{-1, 0}, {640, 0}, {0, 480}, {205, 481}}) {
        Raster raster;
        raster.boundary_fill(x, y, 2, 15);
        EXPECT_EQ(raster.version(), 0u) << x << "," << y;
        expect_same_picture(raster, Picture{});
    }
}

TEST(Raster, FillOfTheBottomBoxCoversRows471To479) {
    Raster raster;
    raster.draw_box(200, 470, 210, 480, 15);
    raster.boundary_fill(201, 471, 2, 15);
    for (int y = 471; y <= 479; ++y) {
        // ASSERT ends the test at the first wrong pixel, so a fill that went astray gives one
        // message and not up to 81.
        for (int x = 201; x <= 209; ++x) ASSERT_EQ(raster.at(x, y), 2) << x << "," << y;
    }
}

TEST(Raster, FillRectIsClipped) {
    Raster raster;
    // Starts at x = 650, beyond the last column 639, so clipping leaves nothing and the version
    // must not move.
    raster.fill_rect({650, 0, 700, 10}, 3);
    EXPECT_EQ(raster.version(), 0u) << "nothing to paint";
    // The corners are inclusive: clipping leaves columns 0 to 5 over the full height, six columns
    // and not five.
    raster.fill_rect({-10, -10, 5, 700}, 3);
    Picture expected;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x <= 5; ++x) expected.set(x, y, 3);
    }
    expect_same_picture(raster, expected);
}

}  // namespace

}  // namespace mapgen
