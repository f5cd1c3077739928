#pragma once

#include <cstdint>

namespace mapgen {

// 24-bit linear congruential generator; the whole run is one sequence.
class RandomSource {
  public:
    static constexpr std::uint32_t MULTIPLIER = 16598013;
    static constexpr std::uint32_t INCREMENT = 12820163;
    static constexpr int STATE_BITS = 24;
    static constexpr std::uint32_t STATE_COUNT = std::uint32_t{1} << STATE_BITS;
    static constexpr std::uint32_t STATE_MASK = STATE_COUNT - 1;
    static constexpr std::uint32_t INITIAL_STATE = 327680;
    // A seed sets these bits of the state, above the low ones it keeps.
    static constexpr int SEED_BITS = 16;
    static constexpr int SEED_SHIFT = STATE_BITS - SEED_BITS;

    // Only the upper 16 bits of the 24-bit state come from the seed.
    void seed_random(double t);
    // The random state the running program takes from this time of day.
    static std::uint32_t state_seeded_at(double seconds_since_midnight);
    // The state after this one; the low bits of a product do not depend on
    // the bits above them, so 32-bit arithmetic is exact here.
    static constexpr std::uint32_t next_state(std::uint32_t state) {
        return (state * MULTIPLIER + INCREMENT) & STATE_MASK;
    }
    // The next value in [0, 1); exact in single precision.
    float random_unit() {
        random_state_ = next_state(random_state_);
        return static_cast<float>(random_state_) / static_cast<float>(STATE_COUNT);
    }

    std::uint32_t random_state() const { return random_state_; }
    void set_random_state(std::uint32_t state) { random_state_ = state & STATE_MASK; }

  private:
    std::uint32_t random_state_ = INITIAL_STATE;
};

}  // namespace mapgen
