// The times of day that start a run against every millisecond of a day.
#include "runs/run_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "runs/run_start.h"
#include "runtime/day_clock.h"

namespace mapgen {
namespace {

struct Tick {
    std::int64_t name;  // the whole second in it, or its first millisecond
    std::uint32_t run;
};

// Every tick of the day, millisecond by millisecond.
const std::vector<Tick>& every_tick() {
    static const std::vector<Tick> ticks = [] {
        std::vector<Tick> all;
        double seconds = -1;
        for (std::int64_t ms = 0; ms < DayClock::MS_PER_DAY; ++ms) {
            const double now = DayClock::seconds_at(ms);
            if (now != seconds) {
                all.push_back({ms, run_number(start_random_state(StartTime{ms}))});
                seconds = now;
            } else if (ms % 1000 == 0) {
                all.back().name = ms;
            }
        }
        return all;
    }();
    return ticks;
}

TEST(RunTimes, FirstAndCountOfEveryRunAreTheTicksThatSeedIt) {
    std::vector<RunStartTimes> expected(RUN_COUNT, {-1, 0});
    for (const Tick& tick : every_tick()) {
        if (expected[tick.run].count++ == 0) {
            expected[tick.run].first = static_cast<std::int32_t>(tick.name);
        }
    }
    const std::vector<RunStartTimes> runs = start_times_of_runs();
    ASSERT_EQ(runs.size(), expected.size());
    for (std::uint32_t run = 0; run < RUN_COUNT; ++run) {
        ASSERT_GT(runs[run].count, 0u) << "run " << run;
        ASSERT_EQ(runs[run].first, expected[run].first) << "run " << run;
        ASSERT_EQ(runs[run].count, expected[run].count) << "run " << run;
    }
}

// Near midnight, in the day and at its end, the ticks come nearest first.
TEST(RunTimes, AreVisitedNearestFirst) {
    const std::vector<Tick>& ticks = every_tick();
    for (const std::int64_t from : {std::int64_t{10}, std::int64_t{50'607'000},
                                    std::int64_t{50'607'030}, DayClock::MS_PER_DAY - 40}) {
        std::vector<std::pair<std::int64_t, std::uint32_t>> visited;
        visit_times_from(from, [&](std::uint32_t run, std::int64_t ms) {
            visited.push_back({ms, run});
            return visited.size() < 300;
        });
        ASSERT_EQ(visited.size(), 300u);
        // The ticks nearest the time, by their names, and each run they seed.
        std::vector<Tick> nearest = ticks;
        std::sort(nearest.begin(), nearest.end(), [&](const Tick& a, const Tick& b) {
            return std::abs(a.name - from) < std::abs(b.name - from);
        });
        std::vector<std::pair<std::int64_t, std::uint32_t>> expected;
        for (std::size_t i = 0; i < visited.size(); ++i) {
            expected.push_back({nearest[i].name, nearest[i].run});
        }
        std::vector<std::pair<std::int64_t, std::uint32_t>> sorted = visited;
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        // Turn by turn either way: all but the farthest few are the nearest.
        std::vector<std::pair<std::int64_t, std::uint32_t>> common;
        std::set_intersection(sorted.begin(), sorted.end(), expected.begin(), expected.end(),
                              std::back_inserter(common));
        EXPECT_GE(common.size(), visited.size() - 2) << "from " << from;
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
            << "a tick visited twice from " << from;
    }
}

}  // namespace
}  // namespace mapgen
