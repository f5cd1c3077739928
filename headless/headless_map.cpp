/*
 * Ties the run time to the program's cells once both exist, then opens the screen.
 */
#include "headless/headless_map.h"

namespace mapgen {

HeadlessMap::HeadlessMap(std::uint32_t random_state) : run_time_(screen_, random_state) {
    run_time_.keep_cells_of(program_.state());
    screen_.open_screen();
}

}  // namespace mapgen
