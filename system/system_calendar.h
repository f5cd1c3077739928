#pragma once

#include "runtime/calendar.h"

namespace mapgen {

// The C library's calendar time in the local time zone.
class SystemCalendar final : public Calendar {
  public:
    std::int64_t now_seconds() override;
    int seconds_of_day(std::int64_t seconds) override;
};

}  // namespace mapgen
