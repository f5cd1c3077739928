/*
 * Seeds the generator by folding the upper 32 bits of a double into the top 16 bits of its state.
 */
#include "runtime/random_source.h"

#include <cstdint>

namespace mapgen {

void RandomSource::seed_random(double t) {
    constexpr std::uint32_t SEED_MASK = (std::uint32_t{1} << SEED_BITS) - 1;
    constexpr std::uint32_t KEPT_MASK = (std::uint32_t{1} << SEED_SHIFT) - 1;
    // The builtin: emscripten's libc++ 13 has no std::bit_cast.
    std::uint32_t h = static_cast<std::uint32_t>(__builtin_bit_cast(std::uint64_t, t) >> 32);
    // For 1.0 the word is 0x3FF00000, whose folded low half 0x3FF0 makes the state 0x3FF000.
    h ^= h >> 16;
    random_state_ = ((h & SEED_MASK) << SEED_SHIFT) | (random_state_ & KEPT_MASK);
}

// Uses a fresh generator, so the kept low bits come from INITIAL_STATE.
std::uint32_t RandomSource::state_seeded_at(double seconds_since_midnight) {
    RandomSource random;
    random.seed_random(seconds_since_midnight);
    return random.random_state();
}

}  // namespace mapgen
