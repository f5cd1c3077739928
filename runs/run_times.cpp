/*
 * Maps times of day to the runs they seed, and back, by walking the day tick by tick. tick_at
 * finds a tick's bounds by scanning; tick_after and tick_before step on from known bounds, which
 * keeps a walk over all 1,572,481 ticks cheap. Each tick seeds one run, through run_of, and is
 * handed out as the single time name_of picks for it. runs_of_second goes by milliseconds instead,
 * since a window may read its clock late.
 */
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
static_assert(LATEST_CLOCK_READ_MS < SHORT_TICK, "the reads of a second span two ticks at most");

// The milliseconds start to end, not including end, of a tick of the day.
struct Tick {
    std::int64_t number, start, end;
};

// Handles the short ticks too: the first holds milliseconds 0 to 27, the last the day's final 27.
// The millisecond must lie within the day.
Tick tick_at(std::int64_t ms) {
    Tick tick{DayClock::tick_at(ms), ms, ms + 1};
    while (tick.start > 0 && DayClock::tick_at(tick.start - 1) == tick.number) --tick.start;
    while (tick.end < DAY && DayClock::tick_at(tick.end) == tick.number) ++tick.end;
    return tick;
}

Tick tick_after(const Tick& tick) {
    // Skips the 54 milliseconds a tick holds at least, then looks for a 55th; the day's last tick
    // is cut off at DAY.
    Tick next{tick.number + 1, tick.end, std::min(tick.end + SHORT_TICK, DAY)};
    while (next.end < DAY && DayClock::tick_at(next.end) == next.number) ++next.end;
    return next;
}

Tick tick_before(const Tick& tick) {
    // Only a tick of 55 ms reaches back this far: before the tick that starts at 83, millisecond
    // 28 is still in tick 1, which is thus 28 to 82.
    const std::int64_t longest_start = tick.start - SHORT_TICK - 1;
    if (longest_start <= 0) return tick_at(tick.start - 1);
    const bool longest = DayClock::tick_at(longest_start) == tick.number - 1;
    return {tick.number - 1, longest ? longest_start : longest_start + 1, tick.start};
}

// The whole second whose middle read lies in the tick, if any, else its
// first millisecond, which is then no whole second: a tick is longer than
// the reads.
std::int64_t name_of(const Tick& tick) {
    // Rounds up to the first second whose middle read is not before the tick. Tick 18 is 962 to
    // 1016: 1946 / 1000 * 1000 gives 1000, and 1015 lies inside, so 1000 names it.
    const std::int64_t second = (tick.start - MIDDLE_READ_MS + 999) / 1000 * 1000;
    return second + MIDDLE_READ_MS < tick.end ? second : tick.start;
}

std::uint32_t run_of_tick(std::int64_t tick) {
    return run_number(RandomSource::state_seeded_at(DayClock::seconds_of_tick(tick)));
}

std::uint32_t run_of(const Tick& tick) {
    return run_of_tick(tick.number);
}

// Round midnight: the last tick of the day is followed by the first.
Tick tick_after_on_circle(const Tick& tick) {
    return tick.end < DAY ? tick_after(tick) : tick_at(0);
}

Tick tick_before_on_circle(const Tick& tick) {
    return tick.start > 0 ? tick_before(tick) : tick_at(DAY - 1);
}

TimeApart apart(const Tick& tick, std::int64_t from) {
    const std::int64_t ms = name_of(tick);
    // The remainder keeps the sign of its left side, hence the added DAY. From 86,399,000 to 1000
    // this gives 2000: two seconds later, not most of a day earlier.
    std::int64_t offset = ((ms - from) % DAY + DAY) % DAY;
    if (offset > DAY / 2) offset -= DAY;
    return {ms, offset};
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
                      const std::function<bool(std::uint32_t run_number, TimeApart time)>& visit) {
    const std::int64_t ticks = DayClock::tick_at(DAY - 1) + 1;
    Tick later = tick_at(ms_of_day);
    Tick earlier = later;  // the last tick visited before the time
    // Counting the ticks ends the walk where the two directions meet on the far side of the day,
    // before a tick is visited twice.
    std::int64_t visited = 1;
    bool go_on = visit(run_of(later), apart(later, ms_of_day));
    while (go_on && visited < ticks) {
        later = tick_after_on_circle(later);
        go_on = visit(run_of(later), apart(later, ms_of_day));
        if (go_on && ++visited < ticks) {
            earlier = tick_before_on_circle(earlier);
            go_on = visit(run_of(earlier), apart(earlier, ms_of_day));
            ++visited;
        }
    }
}

std::vector<TimeApart> start_times_nearest(std::uint32_t run_number, std::int64_t ms_of_day,
                                           std::size_t most) {
    std::vector<TimeApart> times;
    // Without this, a match on the very first tick would be stored before the size is checked.
    if (most == 0) return times;
    visit_times_from(ms_of_day, [&](std::uint32_t run, TimeApart time) {
        if (run == run_number) times.push_back(time);
        return times.size() < most;
    });
    return times;
}

std::vector<std::int64_t> start_times_of_run(std::uint32_t run_number) {
    std::vector<std::int64_t> times;
    for (Tick tick = tick_at(0); tick.start < DAY; tick = tick_after(tick)) {
        if (run_of(tick) == run_number) times.push_back(name_of(tick));
    }
    return times;
}

std::vector<RunOfSecond> runs_of_second(std::int64_t second_ms) {
    std::vector<RunOfSecond> runs;
    // Both ends count, so there are 31 reads: for second 1000, 17 fall in tick 18 and 14 in tick
    // 19.
    for (std::int64_t late = 0; late <= LATEST_CLOCK_READ_MS; ++late) {
        const std::int64_t ms = second_ms + late;
        const std::uint32_t run = run_of_tick(DayClock::tick_at(ms));
        const auto same = std::find_if(runs.begin(), runs.end(),
                                       [&](const RunOfSecond& r) { return r.run_number == run; });
        if (same == runs.end()) {
            runs.push_back({run, {ms, late}, 1});
        } else {
            ++same->reads;
        }
    }
    std::stable_sort(runs.begin(), runs.end(),
                     [](const RunOfSecond& a, const RunOfSecond& b) { return a.reads > b.reads; });
    return runs;
}

std::vector<RunOfSecond> runs_of_start(StartTime start) {
    if (start.second_only) return runs_of_second(start.ms_of_day);
    return {{run_number(start_random_state(start)), {start.ms_of_day, 0}, 1}};
}

}  // namespace mapgen
