#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "runtime/random_source.h"

namespace mapgen {

// A run is named by its run number: the 16 bits the time of day seeds into
// the random state, which --state takes and picture file names carry.
inline constexpr std::uint32_t RUN_COUNT = std::uint32_t{1} << RandomSource::SEED_BITS;

// The last picture of a run mapgen-render draws: every picture a run shows
// comes within its first MAX_PICTURE (see --census).
inline constexpr int MAX_PICTURE = 100000;

// A run named by the time of day it read its clock at start-up.
struct StartTime {
    std::int64_t ms_of_day;
    // Only the second was given: the clock may have been read up to
    // LATEST_CLOCK_READ_MS after it (see runs_of_start).
    bool second_only = false;
};

// A run named by its number.
struct RunNumber {
    std::uint32_t number;
};

using RunStart = std::variant<StartTime, RunNumber>;

// The seconds_since_midnight value the program seeds from at that time.
double seconds_at_start(StartTime start);

// The random state the run's first picture begins from.
std::uint32_t start_random_state(const RunStart& start);

// The number of the run whose first picture begins from this state.
std::uint32_t run_number(std::uint32_t random_state);

// "--state S --first K": what draws picture K of run S again.
std::string run_place(std::uint32_t run_number, std::uint32_t picture);

}  // namespace mapgen
