#pragma once

#include <cstdint>

namespace mapgen {

// Time of day in ticks of 1/18.2 s, from a millisecond counter and the
// calendar time read once, at the moment its second changed.
class DayClock {
  public:
    static constexpr std::int64_t MS_PER_DAY = 86'400'000;

    DayClock(std::uint32_t start_counter_ms, int start_seconds_of_day)
        : start_counter_ms_(start_counter_ms), start_seconds_of_day_(start_seconds_of_day) {}

    // Seconds since midnight on the 18.2 Hz grid, rounded to single precision.
    double seconds_since_midnight(std::uint32_t counter_ms) const;

    // The same for a given millisecond of the day, 0 to MS_PER_DAY - 1.
    static double seconds_at(std::int64_t ms_of_day);

    // The same in two steps: which tick of the day the millisecond is in,
    // and the seconds the clock reads in that tick.
    static std::int64_t tick_at(std::int64_t ms_of_day);
    static double seconds_of_tick(std::int64_t tick);

  private:
    std::uint32_t start_counter_ms_;
    int start_seconds_of_day_;
};

}  // namespace mapgen
