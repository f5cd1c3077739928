#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runs/run_start.h"

namespace mapgen {

// The times of day at which a run may have read its clock. The clock moves
// in ticks of 1/18.2 s, so each tick that seeds a run is one such time,
// named by a whole second where most reads of that second fall in it (see
// runs_of_second), else by its first millisecond: milliseconds of the day
// that --time gives back. Every run has some.

// Of each run by number, the first of the day's times that start it, and
// how many do.
struct RunStartTimes {
    std::int32_t first;  // milliseconds of the day, kept small for speed
    std::uint32_t count;
};
std::vector<RunStartTimes> start_times_of_runs();

// A time of day and how far it lies from another on the day's circle:
// positive when later, never more than half a day either way.
struct TimeApart {
    std::int64_t ms;
    std::int64_t offset_ms;
};

// Visits every tick of the day, nearest a time first, either way by turns
// and on round midnight, with the run each seeds and the time that names
// it, while visit says to go on.
void visit_times_from(std::int64_t ms_of_day,
                      const std::function<bool(std::uint32_t run_number, TimeApart time)>& visit);

// The times that start the run, nearest a time of day first: at most `most`.
std::vector<TimeApart> start_times_nearest(std::uint32_t run_number, std::int64_t ms_of_day,
                                           std::size_t most);

// Every time of day that starts the run, in the day's order.
std::vector<std::int64_t> start_times_of_run(std::uint32_t run_number);

// A window reads its clock some milliseconds after the second changes:
// measured within 5 ms on Linux and 6 to 17 ms and more under wine.
inline constexpr std::int64_t LATEST_CLOCK_READ_MS = 30;
// A tick is longer than those reads, so most of them fall in the tick that
// holds the middle one.
inline constexpr std::int64_t MIDDLE_READ_MS = LATEST_CLOCK_READ_MS / 2;

// A run a window that appeared in a given second may show, the first time
// in that second that starts it, and of the milliseconds up to
// LATEST_CLOCK_READ_MS late, how many read it.
struct RunOfSecond {
    std::uint32_t run_number;
    TimeApart first;  // from the second
    std::int64_t reads;
};

// The runs a window that appeared at the start of that second may show, the
// run most reads start first. One, or two where a tick begins in between.
std::vector<RunOfSecond> runs_of_second(std::int64_t second_ms);

// The runs a start time names: the one its millisecond seeds, or for a
// second alone the runs of that second.
std::vector<RunOfSecond> runs_of_start(StartTime start);

}  // namespace mapgen
