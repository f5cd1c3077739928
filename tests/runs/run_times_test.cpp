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
    std::int64_t name;  // a whole second, or its first millisecond
    std::uint32_t run;
};

constexpr std::int64_t DAY = DayClock::MS_PER_DAY;

// From one time to another on the day's circle, later positive.
std::int64_t offset_on_circle(std::int64_t from, std::int64_t to) {
    std::int64_t offset = ((to - from) % DAY + DAY) % DAY;
    return offset > DAY / 2 ? offset - DAY : offset;
}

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
            }
            // A whole second names the tick of its middle read.
            if (ms % 1000 == MIDDLE_READ_MS) all.back().name = ms - MIDDLE_READ_MS;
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

// Near midnight, in the day and at its end, the ticks come nearest first,
// on round midnight, each with how far it lies.
TEST(RunTimes, AreVisitedNearestFirst) {
    const std::vector<Tick>& ticks = every_tick();
    for (const std::int64_t from : {std::int64_t{10}, std::int64_t{50'607'000},
                                    std::int64_t{50'607'030}, DAY - 40, DAY - 1000}) {
        std::vector<std::pair<std::int64_t, std::uint32_t>> visited;
        visit_times_from(from, [&](std::uint32_t run, TimeApart time) {
            EXPECT_EQ(time.offset_ms, offset_on_circle(from, time.ms)) << "from " << from;
            visited.push_back({time.ms, run});
            return visited.size() < 300;
        });
        ASSERT_EQ(visited.size(), 300u);
        // The ticks nearest the time, by their names, and each run they seed.
        std::vector<Tick> nearest = ticks;
        std::sort(nearest.begin(), nearest.end(), [&](const Tick& a, const Tick& b) {
            return std::abs(offset_on_circle(from, a.name)) <
                   std::abs(offset_on_circle(from, b.name));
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

TEST(RunTimes, EveryTickIsVisitedOnceFromAnyTime) {
    std::size_t visits = 0;
    std::vector<bool> seen(static_cast<std::size_t>(DAY), false);
    visit_times_from(DAY - 5, [&](std::uint32_t, TimeApart time) {
        EXPECT_FALSE(seen[static_cast<std::size_t>(time.ms)]) << time.ms;
        seen[static_cast<std::size_t>(time.ms)] = true;
        ++visits;
        return true;
    });
    EXPECT_EQ(visits, every_tick().size());
}

// Each run's times, all and nearest a time, against the ticks that seed it.
TEST(RunTimes, OfARunAreTheTicksThatSeedIt) {
    const std::vector<Tick>& ticks = every_tick();
    // The runs of the day's first and last ticks, and one of its middle.
    for (const Tick& of : {ticks.front(), ticks.back(), ticks[ticks.size() / 2]}) {
        std::vector<std::int64_t> expected;
        for (const Tick& tick : ticks) {
            if (tick.run == of.run) expected.push_back(tick.name);
        }
        EXPECT_EQ(start_times_of_run(of.run), expected) << "run " << of.run;

        // From just before midnight the first tick of the day is next.
        const std::vector<TimeApart> nearest = start_times_nearest(of.run, DAY - 1000, 2);
        std::vector<std::int64_t> by_nearness = expected;
        std::stable_sort(by_nearness.begin(), by_nearness.end(), [](auto a, auto b) {
            return std::abs(offset_on_circle(DAY - 1000, a)) <
                   std::abs(offset_on_circle(DAY - 1000, b));
        });
        ASSERT_EQ(nearest.size(), std::min<std::size_t>(2, expected.size()));
        for (std::size_t i = 0; i < nearest.size(); ++i) {
            EXPECT_EQ(nearest[i].ms, by_nearness[i]) << "run " << of.run;
            EXPECT_EQ(nearest[i].offset_ms, offset_on_circle(DAY - 1000, by_nearness[i]));
        }
    }
    EXPECT_EQ(start_times_nearest(ticks.front().run, DAY - 1000, 1).at(0).offset_ms, 1000);
}

// A second alone: the runs of every millisecond up to the latest read,
// most read first, the first being the run of the tick the second names.
TEST(RunTimes, OfASecondAreThoseOfItsLateReads) {
    std::vector<std::uint32_t> named(static_cast<std::size_t>(DAY / 1000), RUN_COUNT);
    for (const Tick& tick : every_tick()) {
        if (tick.name % 1000 == 0) named[static_cast<std::size_t>(tick.name / 1000)] = tick.run;
    }
    std::size_t seconds_of_two = 0;
    for (std::int64_t second = 0; second < DAY; second += 1000) {
        std::vector<RunOfSecond> expected;
        for (std::int64_t late = 0; late <= LATEST_CLOCK_READ_MS; ++late) {
            const std::uint32_t run = run_number(start_random_state(StartTime{second + late}));
            if (expected.empty() || expected.back().run_number != run) {
                expected.push_back({run, {second + late, late}, 0});
            }
            ++expected.back().reads;
        }
        ASSERT_LE(expected.size(), 2u);
        if (expected.size() == 2 && expected[1].reads > expected[0].reads) {
            std::swap(expected[0], expected[1]);
        }
        const std::vector<RunOfSecond> runs = runs_of_start(StartTime{second, true});
        ASSERT_EQ(runs.size(), expected.size()) << "second " << second;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].run_number, expected[i].run_number) << "second " << second;
            EXPECT_EQ(runs[i].first.ms, expected[i].first.ms) << "second " << second;
            EXPECT_EQ(runs[i].first.offset_ms, expected[i].first.offset_ms);
            EXPECT_EQ(runs[i].reads, expected[i].reads) << "second " << second;
        }
        EXPECT_EQ(runs.front().run_number, named[static_cast<std::size_t>(second / 1000)])
            << "second " << second;
        seconds_of_two += runs.size() == 2;
    }
    // A tick begins within the reads of about 30 in 55 seconds.
    EXPECT_GT(seconds_of_two, 40'000u);
    EXPECT_LT(seconds_of_two, 55'000u);
}

TEST(RunTimes, ATimeToTheMillisecondIsItsOwnRun) {
    const StartTime exact{50'607'003};
    const std::vector<RunOfSecond> runs = runs_of_start(exact);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].run_number, run_number(start_random_state(exact)));
    EXPECT_EQ(runs[0].first.ms, exact.ms_of_day);
}

}  // namespace
}  // namespace mapgen
