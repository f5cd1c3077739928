#include "runtime/random_source.h"

#include <bit>

namespace mapgen {

void RandomSource::seed_random(double t) {
    std::uint32_t h = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(t) >> 32);
    h ^= h >> 16;
    random_state_ = ((h & 0xFFFF) << 8) | (random_state_ & 0xFF);
}

}  // namespace mapgen
