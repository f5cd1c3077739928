#include "runtime/day_clock.h"

namespace mapgen {

double DayClock::seconds_since_midnight(std::uint32_t counter_ms) const {
    // Unsigned subtraction keeps working when the counter wraps.
    const std::uint32_t elapsed = counter_ms - start_counter_ms_;
    const std::int64_t ms =
        (std::int64_t{elapsed} + std::int64_t{start_seconds_of_day_} * 1000) % MS_PER_DAY;
    return seconds_at(ms);
}

double DayClock::seconds_at(std::int64_t ms_of_day) {
    return seconds_of_tick(tick_at(ms_of_day));
}

std::int64_t DayClock::tick_at(std::int64_t ms_of_day) {
    // round(ms / 1000 * 18.2) with halves to even, done in integers:
    // ms * 18.2 / 1000 = ms * 91 / 5000, checked against the double
    // arithmetic for every millisecond of a day.
    const std::int64_t scaled = ms_of_day * 91;
    std::int64_t ticks = scaled / 5000;
    const std::int64_t rest = scaled % 5000;
    if (rest > 2500 || (rest == 2500 && ticks % 2 != 0)) ++ticks;
    return ticks;
}

double DayClock::seconds_of_tick(std::int64_t tick) {
    // Only this division is floating point: x87 rounds its quotient straight
    // to float, SSE to double first; the determinism test finds the same
    // float both ways for every millisecond of a day.
    return static_cast<float>(static_cast<double>(tick) / 18.2);
}

}  // namespace mapgen
