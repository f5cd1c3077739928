/*
 * Steps a linear congruential sequence and scales its state by 2^24 to a fraction.
 */
#include "platform/random_source.h"

#include <bit>

void RandomSource::seed_random(double t) {
    std::uint32_t h = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(t) >> 32);
    h ^= h >> 16;
    // The low byte survives, so seeding twice with one time can give different states.
    random_state_ = ((h & 0xFFFF) << 8) | (random_state_ & 0xFF);
}

float RandomSource::random_unit() {
    const std::uint64_t next = std::uint64_t{random_state_} * 16598013u + 12820163u;
    random_state_ = static_cast<std::uint32_t>(next) & STATE_MASK;
    return static_cast<float>(random_state_) / 16777216.0f;
}
