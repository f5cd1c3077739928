#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "system/system_calendar.h"

namespace mapgen {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 24 * 60 * 60;
constexpr std::int64_t FILE_TIME_UNITS_PER_SECOND = 10'000'000;

}  // namespace

// Local seconds since 1601, when a day began at midnight: the time of day is
// what is left over whole days.
std::int64_t SystemCalendar::now_seconds() {
    SYSTEMTIME local;
    GetLocalTime(&local);
    FILETIME counted;
    if (!SystemTimeToFileTime(&local, &counted)) return 0;
    const auto units = (static_cast<std::int64_t>(counted.dwHighDateTime) << 32) |
                       static_cast<std::int64_t>(counted.dwLowDateTime);
    return units / FILE_TIME_UNITS_PER_SECOND;
}

int SystemCalendar::seconds_of_day(std::int64_t seconds) {
    return static_cast<int>(seconds % SECONDS_PER_DAY);
}

}  // namespace mapgen
