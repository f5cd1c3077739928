#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace mapgen {

// The times of day at which a run may have read its clock. The clock moves
// in ticks of 1/18.2 s, so each tick that seeds a run is one such time,
// named by its whole second where it holds one, else by its first
// millisecond: milliseconds of the day that --time gives back. Every run
// has some.
// Of each run by number, the first of the day's times that start it, and
// how many do.
struct RunStartTimes {
    std::int32_t first;  // milliseconds of the day, kept small for speed
    std::uint32_t count;
};
std::vector<RunStartTimes> start_times_of_runs();

// Visits the ticks of the day nearest a time first, either way by turns,
// with the run each seeds and the time that names it, while visit says to
// go on.
void visit_times_from(std::int64_t ms_of_day,
                      const std::function<bool(std::uint32_t run_number, std::int64_t ms)>& visit);

}  // namespace mapgen
