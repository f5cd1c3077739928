#pragma once

#include "runtime/timer.h"

namespace mapgen {

// std::chrono's steady clock and this thread's sleep.
class SystemTimer final : public Timer {
  public:
    std::uint32_t ticks_ms() override;
    void sleep_ms(int ms) override;
};

}  // namespace mapgen
