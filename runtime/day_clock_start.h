#pragma once

#include "runtime/day_clock.h"

namespace mapgen {

class Calendar;
class Timer;

// Waits, up to a second, for the calendar clock's second to change, and
// pairs that moment's time of day with the timer's counter.
DayClock start_day_clock(Timer& timer, Calendar& calendar);

}  // namespace mapgen
