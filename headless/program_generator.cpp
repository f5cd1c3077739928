#include "headless/program_generator.h"

namespace mapgen {

const CellMap& ProgramGenerator::generate(std::uint32_t state) {
    // As the cycle does after every picture, so that each starts afresh.
    program_.reset_state();
    run_time_.set_random_state(state);
    program_.generate_map();
    return program_.state().cell_map;
}

}  // namespace mapgen
