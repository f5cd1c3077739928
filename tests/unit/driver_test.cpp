/*
 * Tests the order and effects of the steps MapProgram takes: clearing, generating, drawing,
 * waiting and resetting. Driven joins the program to a scripted run time and a recording screen
 * that share one list of call names, so order can be checked across both. Tests act in the middle
 * of a cycle through hooks such as on_wait_for_key and after_call. Throwing StopRun from a hook
 * ends a run at a chosen point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/map_program.h"
#include "tests/unit/recording_screen.h"
#include "tests/unit/same_cells.h"
#include "tests/unit/scripted_run_time.h"

namespace mapgen {

namespace {

// Thrown by hooks to unwind out of the program; as it has its own type, EXPECT_THROW takes no
// other exception for it.
struct StopRun {};

// Starting state means zero throughout. A failed ASSERT here leaves just this helper, not the test
// that called it.
void expect_starting_state(const ProgramState& s) {
    for (int n = 1; n <= static_cast<int>(CELL_COUNT); ++n) ASSERT_EQ(s.cell_map[n], 0.0f) << n;
    for (const BandEdges& edges : s.band_edges) {
        EXPECT_EQ(edges.left_edge, 0.0f);
        EXPECT_EQ(edges.right_edge, 0.0f);
    }
    EXPECT_EQ(s.row_start, 0.0f);
    EXPECT_EQ(s.edge_move, 0.0f);
    EXPECT_EQ(s.cell_index, 0.0f);
    EXPECT_EQ(s.terrain_roll, 0.0f);
    EXPECT_EQ(s.box_y, 0.0f);
    EXPECT_EQ(s.draw_counter, 0.0f);
}

struct Driven {
    Driven() {
        run_time.calls_named = &calls;
        screen.calls_named = &calls;
    }
    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), name));
    }
    // For a name that was never called the result wraps to the largest size_t, so an EXPECT_LT on
    // it fails instead of passing by accident.
    std::size_t last(const std::string& name) const {
        const auto from_end = std::find(calls.rbegin(), calls.rend(), name) - calls.rbegin();
        return calls.size() - 1 - static_cast<std::size_t>(from_end);
    }
    // Searches from index `from` on; a missing name gives calls.size().
    std::size_t first(const std::string& name, std::size_t from = 0) const {
        return static_cast<std::size_t>(
            std::find(calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end(), name) -
            calls.begin());
    }

    // Members are built in this order: `calls` before the two that are given its address, and
    // `program` last because it takes the screen and run time.
    std::vector<std::string> calls;
    ScriptedRunTime run_time;
    RecordingScreen screen;
    MapProgram program{screen, run_time};
};

// The picture a cycle leaves for the wait, from this random state.
CellMap cycle_picture(Driven& d, std::uint32_t random_state) {
    d.run_time.random.set_random_state(random_state);
    CellMap picture;
    // The picture is copied during the wait, because map_cycle zeroes the cells before it returns.
    d.run_time.on_wait_for_key = [&] { picture = d.program.state().cell_map; };
    d.program.map_cycle();
    return picture;
}

TEST(Driver, FirstCycleStartsFromTheStartingState) {
    Driven fresh;
    bool checked = false;
    fresh.screen.after_call = [&](const ScreenCall& call) {
        // The cells are filled by the second clear, so the check is made at the first one alone.
        if (call.kind != ScreenCall::CLEAR || checked) return;
        checked = true;
        expect_starting_state(fresh.program.state());
    };
    const CellMap first = cycle_picture(fresh, 0x123456);
    EXPECT_TRUE(checked);
    EXPECT_EQ(fresh.count("draw_box"), 2401u);

    // The same picture as a cycle that follows another and its reset.
    Driven later;
    // Setting the random state again makes the two pictures comparable; a difference would mean
    // that the earlier cycle left something behind.
    cycle_picture(later, 0xABCDEF);
    EXPECT_TRUE(same_cells(cycle_picture(later, 0x123456), first));
}

TEST(Driver, ResetStateZeroesEverythingAndLeavesTheRandomSource) {
    Driven d;
    d.run_time.random.set_random_state(0xABCDEF);
    d.program.generate_map();
    d.program.draw_map();
    const std::size_t draws = d.run_time.draws;
    const std::uint32_t random_state = d.run_time.random.random_state();
    // These make sure the reset has something to undo.
    ASSERT_NE(d.program.state().draw_counter, 0.0f);
    ASSERT_NE(d.program.state().row_start, 0.0f);
    d.program.state().edge_move = 3;  // whatever the last row left
    d.program.state().terrain_roll = 17;

    d.program.reset_state();

    expect_starting_state(d.program.state());
    // A draw or reseed during the reset would change the next picture.
    EXPECT_EQ(d.run_time.draws, draws);
    EXPECT_EQ(d.run_time.random.random_state(), random_state);
}

TEST(Driver, MapCycleClearsGeneratesDrawsWaitsThenResets) {
    Driven d;
    bool filled_while_waiting = false;
    d.run_time.on_wait_for_key = [&] {
        filled_while_waiting = d.program.state().cell_map[2420] != 0;
    };
    d.program.map_cycle();

    // The expected order is clear, random draws, clear, boxes and fills, wait. The wait is the
    // last recorded call, so the reset that follows it must show up in the state, not in the list.
    const std::size_t first_clear = d.first("clear_screen");
    const std::size_t first_draw = d.first("random_unit");
    const std::size_t second_clear = d.first("clear_screen", first_clear + 1);
    const std::size_t first_box = d.first("draw_box");
    const std::size_t wait = d.first("wait_for_key");
    EXPECT_EQ(first_clear, 0u);
    EXPECT_LT(first_clear, first_draw);
    EXPECT_LT(d.last("random_unit"), second_clear);
    EXPECT_LT(second_clear, first_box);
    EXPECT_LT(d.last("boundary_fill"), wait);
    EXPECT_EQ(wait, d.calls.size() - 1);
    EXPECT_EQ(d.count("clear_screen"), 2u);
    EXPECT_EQ(d.count("draw_box"), 2401u);
    EXPECT_EQ(d.count("wait_for_key"), 1u);
    EXPECT_EQ(d.count("check_quit"), 0u);
    EXPECT_TRUE(filled_while_waiting);
    expect_starting_state(d.program.state());
}

TEST(Driver, RunProgramSeedsOnceAndOpensTheScreenBeforeDrawing) {
    Driven d;
    d.run_time.time_of_day = 45296.8125;
    d.run_time.on_wait_for_key = [&] {
        // Three cycles of two clears and 2401 fills are done by the third wait, hence 6 and 3 *
        // 2401 = 7203 below.
        if (d.run_time.waits == 3) throw StopRun{};
    };
    EXPECT_THROW(d.program.run_program(), StopRun);

    ASSERT_GE(d.calls.size(), 3u);
    EXPECT_EQ(d.calls[0], "seconds_since_midnight");
    EXPECT_EQ(d.calls[1], "seed_random");
    EXPECT_EQ(d.calls[2], "open_screen");
    EXPECT_EQ(d.run_time.seeds, (std::vector<double>{45296.8125}));
    EXPECT_EQ(d.count("open_screen"), 1u);
    EXPECT_EQ(d.count("seconds_since_midnight"), 1u);
    EXPECT_EQ(d.count("clear_screen"), 6u);
    EXPECT_EQ(d.count("boundary_fill"), 3u * 2401);
}

// The cell maps of the first `cycles` pictures of a run at this time of day.
std::vector<CellMap> pictures_of_a_run(double time_of_day, int cycles) {
    Driven d;
    d.run_time.time_of_day = time_of_day;
    std::vector<CellMap> pictures;
    d.run_time.on_wait_for_key = [&] {
        // Kept before the throw, so a run of 3 cycles gives 3 pictures.
        pictures.push_back(d.program.state().cell_map);
        if (d.run_time.waits == cycles) throw StopRun{};
    };
    EXPECT_THROW(d.program.run_program(), StopRun);
    EXPECT_EQ(d.run_time.seeds.size(), 1u);
    return pictures;
}

TEST(Driver, RunsAtTheSameTimeOfDayShowTheSamePictures) {
    const std::vector<CellMap> first = pictures_of_a_run(45296.8125, 3);
    const std::vector<CellMap> second = pictures_of_a_run(45296.8125, 3);
    const std::vector<CellMap> other = pictures_of_a_run(45297.0, 1);
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(same_cells(first[i], second[i])) << i;
    // No reseed between cycles: each picture is new.
    EXPECT_FALSE(same_cells(first[0], first[1]));
    EXPECT_FALSE(same_cells(first[1], first[2]));
    EXPECT_FALSE(same_cells(first[0], other[0]));
}

TEST(Driver, EventPendingIsCheckedAfterTheNextStep) {
    Driven d;
    constexpr std::size_t STOP_AT_BOX = 700;
    d.screen.after_call = [&](const ScreenCall& call) {
        if (call.kind == ScreenCall::BOX && d.screen.count(ScreenCall::BOX) == STOP_AT_BOX) {
            d.run_time.pending = true;
        }
    };
    d.run_time.on_check_quit = [](int) { throw StopRun{}; };
    EXPECT_THROW(d.program.map_cycle(), StopRun);
    // The quit check comes between box 700 and its fill, so 699 fills are done.
    EXPECT_EQ(d.screen.count(ScreenCall::BOX), STOP_AT_BOX);
    EXPECT_EQ(d.screen.count(ScreenCall::FILL), STOP_AT_BOX - 1);
    ASSERT_EQ(d.run_time.steps.size(), 1u);
    EXPECT_GT(d.run_time.steps[0], 0);
}

TEST(Driver, EventPendingStopsTheGeneratorAfterTheDraw) {
    Driven d;
    d.run_time.after_draw = [&] {
        // The event arrives with the tenth draw; an eleventh would mean the generator ran on
        // before checking.
        if (d.run_time.draws == 10) d.run_time.pending = true;
    };
    d.run_time.on_check_quit = [](int) { throw StopRun{}; };
    EXPECT_THROW(d.program.map_cycle(), StopRun);
    EXPECT_EQ(d.run_time.draws, 10u);
    EXPECT_EQ(d.count("draw_box"), 0u);
}

TEST(Driver, CheckQuitThatReturnsLetsTheCycleGoOn) {
    Driven d;
    d.screen.after_call = [&](const ScreenCall& call) {
        if (call.kind == ScreenCall::FILL && d.screen.count(ScreenCall::FILL) == 100) {
            d.run_time.pending = true;
        }
    };
    d.program.map_cycle();
    // One check for one event: the program must not go on asking at later steps. The full 2401
    // fills and the one wait show that the cycle ran to its end.
    EXPECT_EQ(d.run_time.steps.size(), 1u);
    EXPECT_EQ(d.screen.count(ScreenCall::FILL), 2401u);
    EXPECT_EQ(d.run_time.waits, 1);
}

}  // namespace

}  // namespace mapgen
