/*
 * Runs whole map cycles on a raster and takes its copy of the cells from inside the key wait,
 * before the cycle zeroes them.
 */
#include "map/headless_map.h"

HeadlessMap::HeadlessMap(std::uint32_t random_state) {
    run_time_.random().set_random_state(random_state);
    run_time_.on_wait_for_key = [this] {
        screen_.finish_drawing();
        shown_cells_ = program_.state().cell_map;
    };
    screen_.open_screen();
}

std::uint32_t HeadlessMap::random_state_at(double seconds_since_midnight) {
    // Seeding keeps the low byte already there, so the answer needs a fresh source.
    RandomSource random;
    random.seed_random(seconds_since_midnight);
    return random.random_state();
}

void HeadlessMap::draw_next() {
    program_.map_cycle();
}
