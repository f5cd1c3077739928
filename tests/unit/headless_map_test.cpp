/*
 * Runs the map program without a window and checks its pictures, cells, errors and random state. A
 * HeadlessMap starts from a random state, and each draw_next leaves a raster and a cell map that
 * belong together. The last test compares it with a MapProgram driven through a scripted run time,
 * to show that a time of day leads both to the same first picture.
 */
#include "headless/headless_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "interfaces/run_time_errors.h"
#include "map/map_program.h"
#include "runtime/day_clock.h"
#include "runtime/random_source.h"
#include "tests/unit/raster_pictures.h"
#include "tests/unit/recording_screen.h"
#include "tests/unit/same_cells.h"
#include "tests/unit/scripted_run_time.h"

namespace mapgen {

namespace {

TEST(HeadlessMap, SameStateGivesTheSamePictures) {
    HeadlessMap first(0x5EFC00), second(0x5EFC00), other(0x5EFD00);
    for (int picture = 0; picture < 3; ++picture) {
        first.draw_next();
        second.draw_next();
        other.draw_next();
        expect_same_picture(first.raster(), Picture(second.raster()));
        EXPECT_TRUE(same_cells(first.cell_map(), second.cell_map())) << picture;
        EXPECT_FALSE(same_cells(first.cell_map(), other.cell_map())) << picture;
        // Equal states here are what make the next picture of both maps agree as well.
        EXPECT_EQ(first.random_state(), second.random_state());
    }
}

TEST(HeadlessMap, KeepsTheCellsItShowedAndTheirPicture) {
    HeadlessMap map(327680);
    map.draw_next();
    const CellMap& cells = map.cell_map();
    for (int n = 1; n <= 2420; ++n) ASSERT_NE(cells[n], 0.0f) << n;
    // The top-left pixel inside each visible box has its cell's colour.
    for (int n = 1; n <= 2401; ++n) {
        // Boxes are numbered down the columns, 49 to a column and 10 pixels apart: cell 50 is at x
        // = 11, y = 1. The last row starts sampling at y = 481, so the height check skips boxes
        // below the raster.
        const int x = (n - 1) / 49 * 10 + 1, y = (n - 1) % 49 * 10 + 1;
        if (y < SCREEN_HEIGHT) {
            ASSERT_EQ(map.raster().at(x, y), cells[n]) << n;
        }
    }
}

TEST(HeadlessMap, ARunTimeErrorStopsTheCycleAtTheNextStep) {
    HeadlessMap map(327680);
    map.draw_next();
    // The second round shows that a reported error does not block a later one.
    for (int time = 0; time < 2; ++time) {
        // A hand-made counter: draw_map reads cell 2601, past the end, at its last box.
        map.program_state().draw_counter = 200;
        try {
            map.draw_next();
            FAIL() << "the error went unreported, time " << time;
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.code(), ERROR_SUBSCRIPT_OUT_OF_RANGE);
            EXPECT_GT(error.line(), 0);
            EXPECT_NE(std::string(error.what()).find("Subscript out of range"), std::string::npos);
        }
        // Thrown at the step after the bad read: the wait for a key never came.
        EXPECT_EQ(map.program_state().draw_counter, 2601);
    }
}

TEST(HeadlessMap, RandomStateAtMatchesTheRunningProgramsSeed) {
    for (const std::int64_t ms : {0, 1000, 45'296'789, 86'399'973}) {
        const double t = DayClock::seconds_at(ms);
        RandomSource seeded;
        seeded.seed_random(t);
        EXPECT_EQ(RandomSource::state_seeded_at(t), seeded.random_state()) << ms;

        // The program seeded at start-up from this time draws its first picture alike.
        ScriptedRunTime run_time;
        RecordingScreen screen;
        MapProgram program(screen, run_time);
        run_time.time_of_day = t;
        CellMap shown;
        // The cells are copied at the first wait, when the picture is complete; the throw then
        // leaves run_program, which would otherwise go on to another picture.
        run_time.on_wait_for_key = [&] {
            shown = program.state().cell_map;
            throw ms;
        };
        EXPECT_THROW(program.run_program(), std::int64_t);
        HeadlessMap map(RandomSource::state_seeded_at(t));
        map.draw_next();
        EXPECT_TRUE(same_cells(map.cell_map(), shown)) << ms;
    }
}

}  // namespace

}  // namespace mapgen
