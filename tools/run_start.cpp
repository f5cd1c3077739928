/*
 * Turns a run's time or number into the random state it starts from, and a state back into its
 * number.
 */
#include "tools/run_start.h"

#include "headless/headless_map.h"
#include "runtime/day_clock.h"

namespace mapgen {

namespace {

constexpr int STATE_SHIFT = 8;

}  // namespace

double seconds_at_start(StartTime start) {
    return DayClock::seconds_at(start.ms_of_day);
}

std::uint32_t start_random_state(const RunStart& start) {
    if (const auto* time = std::get_if<StartTime>(&start)) {
        return HeadlessMap::random_state_at(seconds_at_start(*time));
    }
    // The low 8 bits become zero: 1234 gives 315904, which state_number turns back into 1234.
    return std::get<StartState>(start).number << STATE_SHIFT;
}

std::uint32_t state_number(std::uint32_t random_state) {
    return random_state >> STATE_SHIFT;
}

}  // namespace mapgen
