#include "runs/run_times.h"

#include <algorithm>

#include "runs/run_start.h"
#include "runtime/day_clock.h"
#include "runtime/random_source.h"

namespace mapgen {

namespace {

constexpr std::int64_t DAY = DayClock::MS_PER_DAY;
// A tick of 1/18.2 s holds 54 or 55 whole milliseconds, but for the first
// and last of the day.
constexpr std::int64_t SHORT_TICK = 54;

// The milliseconds start to end, not including end, of a tick of the day.
struct Tick {
    std::int64_t number, start, end;
};

Tick tick_at(std::int64_t ms) {
    Tick tick{DayClock::tick_at(ms), ms, ms + 1};
    while (tick.start > 0 && DayClock::tick_at(tick.start - 1) == tick.number) --tick.start;
    while (tick.end < DAY && DayClock::tick_at(tick.end) == tick.number) ++tick.end;
    return tick;
}

Tick tick_after(const Tick& tick) {
    Tick next{tick.number + 1, tick.end, std::min(tick.end + SHORT_TICK, DAY)};
    while (next.end < DAY && DayClock::tick_at(next.end) == next.number) ++next.end;
    return next;
}

Tick tick_before(const Tick& tick) {
    const std::int64_t longest_start = tick.start - SHORT_TICK - 1;
    if (longest_start <= 0) return tick_at(tick.start - 1);
    const bool longest = DayClock::tick_at(longest_start) == tick.number - 1;
    return {tick.number - 1, longest ? longest_start : longest_start + 1, tick.start};
}

// The whole second in the tick, if any, else its first millisecond.
std::int64_t name_of(const Tick& tick) {
    const std::int64_t second = (tick.start + 999) / 1000 * 1000;
    return second < tick.end ? second : tick.start;
}

std::uint32_t run_of(const Tick& tick) {
    return run_number(RandomSource::state_seeded_at(DayClock::seconds_of_tick(tick.number)));
}

}  // namespace

std::vector<RunStartTimes> start_times_of_runs() {
    std::vector<RunStartTimes> runs(RUN_COUNT, {0, 0});
    for (Tick tick = tick_at(0); tick.start < DAY; tick = tick_after(tick)) {
        RunStartTimes& run = runs[run_of(tick)];
        if (run.count++ == 0) run.first = static_cast<std::int32_t>(name_of(tick));
    }
    return runs;
}

void visit_times_from(std::int64_t ms_of_day,
                      const std::function<bool(std::uint32_t run_number, std::int64_t ms)>& visit) {
    Tick later = tick_at(ms_of_day);
    Tick earlier = later;  // the last tick visited before the time
    bool go_on = visit(run_of(later), name_of(later));
    while (go_on && (later.end < DAY || earlier.start > 0)) {
        if (later.end < DAY) {
            later = tick_after(later);
            go_on = visit(run_of(later), name_of(later));
        }
        if (go_on && earlier.start > 0) {
            earlier = tick_before(earlier);
            go_on = visit(run_of(earlier), name_of(earlier));
        }
    }
}

}  // namespace mapgen
