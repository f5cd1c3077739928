/*
 * Checks the drawing of the 49 by 49 cell map in two ways: as pixels on a real raster and as the
 * list of screen calls behind them. The cells are set by hand to colours computed from their
 * numbers, so the expected result needs no generated map. Cells count from 1 down the columns, and
 * they must be set before draw_map reads them. RenderedCalls draws the map afresh for each of its
 * tests, which then look up calls by cell number.
 */
#include <gtest/gtest.h>

#include "map/map_program.h"
#include "raster/raster_screen.h"
#include "tests/unit/raster_pictures.h"
#include "tests/unit/recording_screen.h"
#include "tests/unit/scripted_run_time.h"

namespace mapgen {

namespace {

// Neighbouring cells differ, and no cell is white or black.
int colour_of_cell(int n) {
    // Gives 1 to 14: cell 13 gets 14 and cell 14 gets 1. The cell below is n + 1 and the one to
    // the right n + 49, which is 7 colours on, so a box filled with a neighbour's colour shows up.
    return 1 + n % 14;
}

void hand_make_cells(MapProgram& program, RunTime& run_time) {
    for (int n = 1; n <= static_cast<int>(CELL_COUNT); ++n) {
        program.state().cell_map.set(static_cast<float>(n), static_cast<float>(colour_of_cell(n)),
                                     run_time);
    }
}

TEST(MapRenderer, DrawsTheGridOfFilledBoxes) {
    ScriptedRunTime run_time;
    RasterScreen screen;
    MapProgram program(screen, run_time);
    screen.open_screen();
    // The fill at (600, 300) also dirties the part right of x 490, which the map never covers;
    // only a clear can turn it black again.
    screen.draw_box(0, 0, 639, 479, 7);  // the old picture, which draw_map clears
    screen.boundary_fill(600, 300, 4, 7);
    hand_make_cells(program, run_time);

    program.draw_map();

    // Cell n lies in column (n-1) / 49 and row (n-1) % 49. The boxes at y 470
    // have no bottom side, so their fill reaches row 479; those at y 480 are
    // below the raster; nothing is drawn right of x 490.
    Picture expected;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x <= 490; ++x) {
            const bool grid = x % 10 == 0 || y % 10 == 0;
            // Pixel (15, 27) is in column 1, row 2: 1 * 49 + 2 + 1 = cell 52, colour 1 + 52 % 14 =
            // 11. At x 490 the number runs past the last cell, but there `grid` is true and it
            // goes unused.
            const int n = (x / 10) * 49 + y / 10 + 1;
            expected.set(x, y, grid ? 15 : colour_of_cell(n));
        }
    }
    expect_same_picture(screen.raster(), expected);
    EXPECT_EQ(program.state().draw_counter, 2401.0f);
    EXPECT_TRUE(run_time.errors.empty());
}

struct NamedCell {
    int n;
    float x, y;
};

class RenderedCalls : public testing::Test {
  protected:
    void SetUp() override {
        hand_make_cells(program, run_time);
        program.draw_map();
    }
    const ScreenCall& box_of(int n) const {
        // Call 0 is the clear, then come box and fill in turns: cell 1 has calls 1 and 2, cell
        // 2401 has 4801 and 4802.
        return screen.calls[static_cast<std::size_t>(2 * n - 1)];
    }
    const ScreenCall& fill_of(int n) const { return screen.calls[static_cast<std::size_t>(2 * n)]; }

    ScriptedRunTime run_time;
    RecordingScreen screen;
    // Declared last because it is built from the two members above.
    MapProgram program{screen, run_time};
};

TEST_F(RenderedCalls, ClearThenABoxAndItsFillPerCellInColumnOrder) {
    ASSERT_EQ(screen.calls.size(), 1u + 2 * 2401);
    EXPECT_EQ(screen.calls[0].kind, ScreenCall::CLEAR);
    EXPECT_EQ(screen.count(ScreenCall::BOX), 2401u);
    EXPECT_EQ(screen.count(ScreenCall::FILL), 2401u);
    for (int n = 1; n <= 2401; ++n) {
        const float x = static_cast<float>((n - 1) / 49 * 10),
                    y = static_cast<float>((n - 1) % 49 * 10);
        const ScreenCall& box = box_of(n);
        ASSERT_EQ(box.kind, ScreenCall::BOX) << n;
        EXPECT_EQ(box.x1, x) << n;
        EXPECT_EQ(box.y1, y) << n;
        EXPECT_EQ(box.x2, x + 10) << n;
        EXPECT_EQ(box.y2, y + 10) << n;
        EXPECT_EQ(box.colour, 15) << n;
        const ScreenCall& fill = fill_of(n);
        ASSERT_EQ(fill.kind, ScreenCall::FILL) << n;
        EXPECT_EQ(fill.x1, x + 1) << n;
        EXPECT_EQ(fill.y1, y + 1) << n;
        EXPECT_EQ(fill.colour, colour_of_cell(n)) << n;
        EXPECT_EQ(fill.border, 15) << n;
    }
    EXPECT_EQ(program.state().draw_counter, 2401.0f);
}

// The corners of the grid and the step from one column to the next: cell 49 ends the first column,
// cell 50 starts the second.
TEST_F(RenderedCalls, NamedCellsSitWhereTheyShould) {
    for (const NamedCell& c :
         {NamedCell{1, 0, 0}, NamedCell{49, 0, 480}, NamedCell{50, 10, 0}, NamedCell{2353, 480, 0},
          NamedCell{2400, 480, 470}, NamedCell{2401, 480, 480}}) {
        EXPECT_EQ(box_of(c.n).x1, c.x) << c.n;
        EXPECT_EQ(box_of(c.n).y1, c.y) << c.n;
    }
}

TEST(MapRenderer, FillColourIsTheCellRoundedHalvesToEven) {
    ScriptedRunTime run_time;
    RecordingScreen screen;
    MapProgram program(screen, run_time);
    // 5.4999995 lies just below the half and goes down to 5; 17 is past the 16 colours and must
    // reach the screen unchanged.
    const float codes[] = {1.5f, 2.5f, 3.5f, 5.4999995f, 17.0f};
    const int colours[] = {2, 2, 4, 5, 17};
    for (int n = 1; n <= 5; ++n) program.state().cell_map.set(n, codes[n - 1], run_time);
    program.draw_map();
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(screen.calls[2 * n].colour, colours[n - 1]) << n;
}

}  // namespace

}  // namespace mapgen
