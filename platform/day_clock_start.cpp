/*
 * Starts the day clock just after the system's whole-second time changes, so that the tick count
 * and the second of the day it is paired with agree closely.
 */
#include "platform/day_clock_start.h"

#include <ctime>

#include "platform/timer.h"

namespace {

int seconds_of_day(std::time_t now) {
    // Called once, on one thread, before any other runs.
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) return 0;
    return (local->tm_hour * 60 + local->tm_min) * 60 + local->tm_sec;
}

}  // namespace

DayClock start_day_clock(Timer& timer) {
    const std::time_t begun = std::time(nullptr);
    const std::uint32_t waiting_since = timer.ticks_ms();
    std::time_t now = begun;
    // Gives up after about a second, so a clock that stands still can't block the start.
    while (now == begun && timer.ticks_ms() - waiting_since < 1000) {
        timer.sleep_ms(1);
        now = std::time(nullptr);
    }
    return DayClock(timer.ticks_ms(), seconds_of_day(now));
}
