#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runs/run_graph.h"
#include "runs/run_times.h"

namespace mapgen {

// The questions --find asks of the runs about a picture that one or more
// random states draw.

// The earlier place, of the lower run at the same number.
bool earlier_place(const RunShowing& a, const RunShowing& b);

// The earliest place of those given, which must not be empty.
const RunShowing& earliest_place(std::span<const RunShowing> showing);

// Each run that shows any of the states, in run order, with where it shows
// one first.
std::vector<RunShowing> runs_showing_any(const RunGraph& runs,
                                         std::span<const std::uint32_t> states);

// The same from each state's runs_showing.
std::vector<RunShowing> runs_showing_any(std::size_t run_count,
                                         std::span<const std::vector<RunShowing>> showings);

// Of those runs, at most `most`, the earliest places first.
std::vector<RunShowing> earliest_places(std::vector<RunShowing> showing, std::size_t most);

// A run that shows the picture, and the time that starts it nearest a time
// of day.
struct RunNearTime {
    RunShowing showing;
    TimeApart start;
};

// Of those runs, at most `most`, those that start nearest a time of day
// first, each once, by its nearest time.
std::vector<RunNearTime> runs_nearest_time(std::span<const RunShowing> showing,
                                           std::int64_t ms_of_day, std::size_t most);

}  // namespace mapgen
