#pragma once

#include <cstdint>

namespace mapgen {

// 24-bit linear congruential generator; the whole run is one sequence.
class RandomSource {
  public:
    static constexpr std::uint32_t INITIAL_STATE = 327680;

    // Only the upper 16 bits of the 24-bit state come from the seed.
    void seed_random(double t);
    // The next value in [0, 1); exact in single precision.
    float random_unit() {
        const std::uint64_t next = std::uint64_t{random_state_} * 16598013u + 12820163u;
        random_state_ = static_cast<std::uint32_t>(next) & STATE_MASK;
        return static_cast<float>(random_state_) / 16777216.0f;
    }

    std::uint32_t random_state() const { return random_state_; }
    void set_random_state(std::uint32_t state) { random_state_ = state & STATE_MASK; }

  private:
    static constexpr std::uint32_t STATE_MASK = 0xFFFFFF;
    std::uint32_t random_state_ = INITIAL_STATE;
};

}  // namespace mapgen
