#include <ctime>

#include "system/system_calendar.h"

namespace mapgen {

std::int64_t SystemCalendar::now_seconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

int SystemCalendar::seconds_of_day(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    // Called once, on one thread, before any other runs.
    const std::tm* local = std::localtime(&time);
    if (local == nullptr) return 0;
    return (local->tm_hour * 60 + local->tm_min) * 60 + local->tm_sec;
}

}  // namespace mapgen
