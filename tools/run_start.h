#pragma once

#include <cstdint>
#include <variant>

namespace mapgen {

// A run named by the time of day it read its clock at start-up.
struct StartTime {
    std::int64_t ms_of_day;
};

// A run named by the upper 16 bits of its random state.
struct StartState {
    std::uint32_t number;
};

using RunStart = std::variant<StartTime, StartState>;

// The seconds_since_midnight value the program seeds from at that time.
double seconds_at_start(StartTime start);

// The random state the run's first picture begins from.
std::uint32_t start_random_state(const RunStart& start);

// The 0..65535 that --state takes for the same run.
std::uint32_t state_number(std::uint32_t random_state);

}  // namespace mapgen
