#pragma once

#include <cstdint>

namespace mapgen {

// The calendar clock, read apart so tests can drive it.
class Calendar {
  public:
    virtual ~Calendar() = default;
    // Whole seconds on the calendar clock; only their change matters.
    virtual std::int64_t now_seconds() = 0;
    // The local time of day of such a reading, 0 to 86,399.
    virtual int seconds_of_day(std::int64_t seconds) = 0;
};

}  // namespace mapgen
