// Prints digests of everything the map program computes in floating point:
// the cell_map and raster of one picture for each of many random states,
// and the clock's value for every millisecond of a day with the random state
// it seeds. Builds that compute alike print the same lines.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "headless/headless_map.h"
#include "runtime/day_clock.h"
#include "tests/determinism/digest.h"

namespace mapgen {
namespace {

constexpr int STATE_COUNT = 10'000;
constexpr std::uint32_t STATE_BITS = 0xFFFFFF;

std::uint64_t picture_digest(std::uint32_t random_state) {
    HeadlessMap map(random_state);
    map.draw_next();
    Digest digest;
    for (std::size_t n = 1; n <= CELL_COUNT; ++n) digest.add_value(map.cell_map()[n]);
    const std::vector<std::uint8_t> pixels = map.raster().pixels();
    digest.add(pixels.data(), pixels.size());
    // The state afterwards counts the draws the picture made.
    digest.add_value(map.random_state());
    return digest.value();
}

void print_pictures() {
    // mt19937's sequence is fixed by the standard, so every build draws the
    // same states.
    std::mt19937 states(20260101);
    for (int i = 0; i < STATE_COUNT; ++i) {
        const std::uint32_t state = static_cast<std::uint32_t>(states()) & STATE_BITS;
        std::printf("picture %06" PRIx32 " %016" PRIx64 "\n", state, picture_digest(state));
    }
}

void print_clock() {
    Digest seconds;
    Digest seeds;
    for (std::int64_t ms = 0; ms < DayClock::MS_PER_DAY; ++ms) {
        const double t = DayClock::seconds_at(ms);
        seconds.add_value(t);
        seeds.add_value(RandomSource::state_seeded_at(t));
    }
    std::printf("clock %016" PRIx64 " seeds %016" PRIx64 "\n", seconds.value(), seeds.value());
}

}  // namespace
}  // namespace mapgen

int main() {
    using namespace mapgen;
    print_pictures();
    print_clock();
    return 0;
}
