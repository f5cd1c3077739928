// A run's states read off its loop against walks that take every step.
#include "runs/run_states.h"

#include <gtest/gtest.h>

#include <vector>

#include "runs/cycle_draws.h"
#include "runs/run_graph.h"
#include "runs/run_start.h"

namespace mapgen {
namespace {

// The states of pictures 1 to last, every step taken.
std::vector<std::uint32_t> walk_every_step(std::uint32_t first, std::uint32_t last,
                                           RunStates::Step step) {
    std::vector<std::uint32_t> states{first};
    while (states.size() < last) states.push_back(step(states.back()));
    return states;
}

// Five states, then a loop of seven.
std::uint32_t tail_into_seven(std::uint32_t state) {
    return state < 5 ? state + 1 : 5 + (state - 5 + 1) % 7;
}
std::uint32_t to_three(std::uint32_t) {
    return 3;
}
// A loop of sixteen among the last states there are.
std::uint32_t round_the_top(std::uint32_t state) {
    return state == 0xFFFFFF ? 0xFFFFF0 : state + 1;
}

struct MadeUpRun {
    RunStates::Step step;
    std::uint32_t first;
    std::uint32_t before_loop;
    std::uint32_t loop_length;
};

const MadeUpRun MADE_UP_RUNS[] = {
    {tail_into_seven, 0, 5, 7}, {tail_into_seven, 3, 2, 7}, {tail_into_seven, 8, 0, 7},
    {to_three, 0, 1, 1},        {to_three, 3, 0, 1},        {round_the_top, 0xFFFFE0, 16, 16},
};

TEST(RunStates, MadeUpRunsAreTheirWalksAndTheirLoopsKnownOnceComeRound) {
    for (const MadeUpRun& run : MADE_UP_RUNS) {
        const std::uint32_t round = run.before_loop + run.loop_length;
        for (const std::uint32_t last : {1u, run.before_loop + 1, round, round + 1, 1000u}) {
            SCOPED_TRACE("first " + std::to_string(run.first) + ", last " + std::to_string(last));
            const RunStates states(run.first, last, run.step);
            const std::vector<std::uint32_t> walked = walk_every_step(run.first, last, run.step);
            for (std::uint32_t picture = 1; picture <= last; ++picture) {
                ASSERT_EQ(states.state_of(picture), walked[picture - 1]) << "picture " << picture;
            }
            // Only a walk past one whole round sees a state again.
            ASSERT_EQ(states.loop_length() != 0, last > round);
            if (states.loop_length() != 0) {
                EXPECT_EQ(states.pictures_before_loop(), run.before_loop);
                EXPECT_EQ(states.loop_length(), run.loop_length);
            }
        }
    }
}

// Pictures up to the most that --first and --count reach, each against the
// run walked a cycle at a time, and the loop as the runs' graph has it.
TEST(RunStates, RealRunsAreTheirWalksUpToTheLastPictureAsked) {
    constexpr std::uint32_t LAST = MAX_PICTURE;
    for (const std::uint32_t run : {0u, 12u, 4321u, RUN_COUNT - 1}) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::uint32_t first = start_random_state(RunNumber{run});
        const RunStates states(first, LAST);
        const std::vector<std::uint32_t> walked = walk_every_step(first, LAST, skip_cycle);
        for (std::uint32_t picture = 1; picture <= LAST; ++picture) {
            ASSERT_EQ(states.state_of(picture), walked[picture - 1]) << "picture " << picture;
        }
        const RunGraph graph(std::vector<std::uint32_t>{first}, skip_cycles);
        ASSERT_NE(states.loop_length(), 0u);
        EXPECT_EQ(states.pictures_before_loop(), graph.pictures_before_loop(0));
        EXPECT_EQ(states.loop_length(), graph.loop_lengths().at(0));
    }
}

}  // namespace
}  // namespace mapgen
