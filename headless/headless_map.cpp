#include "headless/headless_map.h"

namespace mapgen {

HeadlessMap::HeadlessMap(std::uint32_t random_state) : run_time_(screen_, random_state) {
    run_time_.keep_cells_of(program_.state());
    screen_.open_screen();
}

std::uint32_t HeadlessMap::random_state_at(double seconds_since_midnight) {
    RandomSource random;
    random.seed_random(seconds_since_midnight);
    return random.random_state();
}

}  // namespace mapgen
