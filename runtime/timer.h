#pragma once

#include <cstdint>

namespace mapgen {

// A millisecond counter and a sleep, apart so tests can drive both.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual std::uint32_t ticks_ms() = 0;
    virtual void sleep_ms(int ms) = 0;
};

}  // namespace mapgen
