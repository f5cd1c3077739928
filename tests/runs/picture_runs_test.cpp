// The questions --find asks of the runs, on showings made up and on the
// day's own times.
#include "runs/picture_runs.h"

#include <gtest/gtest.h>

#include "runs/run_start.h"
#include "runtime/day_clock.h"

namespace mapgen {

namespace {

constexpr std::int64_t DAY = DayClock::MS_PER_DAY;

// Two states: run 1 shows both, and the second sooner.
const std::vector<std::vector<RunShowing>> SHOWINGS = {{{1, 7}, {3, 2}}, {{1, 4}, {4, 9}}};

TEST(PictureRuns, EachRunOnceWhereItShowsAnyStateFirst) {
    EXPECT_EQ(runs_showing_any(5, SHOWINGS), (std::vector<RunShowing>{{1, 4}, {3, 2}, {4, 9}}));
    EXPECT_TRUE(runs_showing_any(5, std::vector<std::vector<RunShowing>>{{}, {}}).empty());
}

TEST(PictureRuns, EarliestPlacesComeFirstTheLowerRunAtTheSameNumber) {
    const std::vector<RunShowing> showing{{9, 3}, {2, 5}, {4, 3}, {1, 8}};
    EXPECT_EQ(earliest_place(showing), (RunShowing{4, 3}));
    EXPECT_EQ(earliest_places(showing, 3), (std::vector<RunShowing>{{4, 3}, {9, 3}, {2, 5}}));
    EXPECT_EQ(earliest_places(showing, 9).size(), 4u);
}

// 200 ms before midnight, the run of 00:00:00 is nearer than that of
// 23:59:59, and both nearer than noon's, which is left out.
TEST(PictureRuns, NearestInTimeGoRoundMidnight) {
    const auto run_at = [](std::int64_t ms) {
        return run_number(start_random_state(StartTime{ms}));
    };
    const std::vector<RunShowing> showing{
        {run_at(DAY / 2), 1}, {run_at(0), 2}, {run_at(DAY - 1000), 3}};
    const std::vector<RunNearTime> nearest = runs_nearest_time(showing, DAY - 200, 2);
    ASSERT_EQ(nearest.size(), 2u);
    EXPECT_EQ(nearest[0].showing, showing[1]);
    EXPECT_EQ(nearest[0].start.ms, 0);
    EXPECT_EQ(nearest[0].start.offset_ms, 200);
    EXPECT_EQ(nearest[1].showing, showing[2]);
    EXPECT_EQ(nearest[1].start.ms, DAY - 1000);
    EXPECT_EQ(nearest[1].start.offset_ms, -800);
    // No more than the runs there are.
    EXPECT_EQ(runs_nearest_time(showing, DAY - 200, 10).size(), 3u);
}

}  // namespace
}  // namespace mapgen
