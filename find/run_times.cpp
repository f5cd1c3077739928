#include "find/run_times.h"

#include <algorithm>

#include "headless/run_start.h"
#include "runtime/day_clock.h"

namespace mapgen {

namespace {

constexpr std::int64_t DAY = DayClock::MS_PER_DAY;
// A tick of 1/18.2 s holds 54 or 55 whole milliseconds.
constexpr std::int64_t SHORT_TICK = 54;

bool same_tick(std::int64_t a, std::int64_t b) {
    return DayClock::seconds_at(a) == DayClock::seconds_at(b);
}

// The first millisecond of the tick: none is longer than 55.
std::int64_t tick_start(std::int64_t ms) {
    std::int64_t start = std::max<std::int64_t>(ms - SHORT_TICK - 1, 0);
    while (!same_tick(start, ms)) ++start;
    return start;
}

// The first millisecond of the next tick, from a tick's first.
std::int64_t next_tick(std::int64_t start) {
    std::int64_t end = std::min(start + SHORT_TICK, DAY);
    while (!same_tick(start, end - 1)) --end;  // the day's first tick is short
    while (end < DAY && same_tick(start, end)) ++end;
    return end;
}

// The whole second in the tick, if any, else its first millisecond.
std::int64_t name_of_tick(std::int64_t start, std::int64_t end) {
    const std::int64_t second = (start + 999) / 1000 * 1000;
    return second < end ? second : start;
}

std::uint32_t run_of(std::int64_t ms) {
    return run_number(start_random_state(StartTime{ms}));
}

}  // namespace

std::vector<std::int64_t> times_of_run(std::uint32_t run_number) {
    std::vector<std::int64_t> times;
    for (std::int64_t start = 0; start < DAY;) {
        const std::int64_t end = next_tick(start);
        if (run_of(start) == run_number) times.push_back(name_of_tick(start, end));
        start = end;
    }
    return times;
}

void visit_times_from(std::int64_t ms_of_day,
                      const std::function<bool(std::uint32_t run_number, std::int64_t ms)>& visit) {
    std::int64_t later = tick_start(ms_of_day);
    std::int64_t earlier = later;  // the first millisecond of the last tick visited before
    for (bool go_on = true; go_on && (later < DAY || earlier > 0);) {
        if (later < DAY) {
            const std::int64_t end = next_tick(later);
            go_on = visit(run_of(later), name_of_tick(later, end));
            later = end;
        }
        if (go_on && earlier > 0) {
            const std::int64_t start = tick_start(earlier - 1);
            go_on = visit(run_of(start), name_of_tick(start, earlier));
            earlier = start;
        }
    }
}

}  // namespace mapgen
