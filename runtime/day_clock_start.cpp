/*
 * Sleeps in 1 ms steps until the calendar's second changes, so that the DayClock starts on a fresh
 * second.
 */
#include "runtime/day_clock_start.h"

#include "runtime/calendar.h"
#include "runtime/timer.h"

namespace mapgen {

DayClock start_day_clock(Timer& timer, Calendar& calendar) {
    const std::int64_t begun = calendar.now_seconds();
    const std::uint32_t waiting_since = timer.ticks_ms();
    std::int64_t now = begun;
    // The unsigned difference survives a counter wrap; after 1000 ms the unchanged second is used.
    while (now == begun && timer.ticks_ms() - waiting_since < 1000) {
        timer.sleep_ms(1);
        now = calendar.now_seconds();
    }
    return DayClock(timer.ticks_ms(), calendar.seconds_of_day(now));
}

}  // namespace mapgen
