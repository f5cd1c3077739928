#pragma once

#include <cstdint>

// A millisecond counter and a sleep, apart so tests can drive both.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual std::uint32_t ticks_ms() = 0;
    virtual void sleep_ms(int ms) = 0;
};

// std::chrono's steady clock and this thread's sleep.
class SystemTimer final : public Timer {
  public:
    std::uint32_t ticks_ms() override;
    void sleep_ms(int ms) override;
};
