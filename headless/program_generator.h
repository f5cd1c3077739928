#pragma once

#include <cstdint>

#include "headless/headless_run_time.h"
#include "map/map_program.h"
#include "raster/raster_screen.h"

namespace mapgen {

// The map program's own generator with nothing drawn: the cells of the
// picture a random state starts, and the state the next picture starts from.
class ProgramGenerator {
  public:
    ProgramGenerator() = default;
    ProgramGenerator(const ProgramGenerator&) = delete;
    ProgramGenerator& operator=(const ProgramGenerator&) = delete;

    const CellMap& generate(std::uint32_t state);
    // The state after the last generate: the next picture's.
    std::uint32_t state_after() const { return run_time_.random_state(); }
    // The state after one cycle from `state`, its map made.
    std::uint32_t generate_cycle(std::uint32_t state) {
        generate(state);
        return state_after();
    }

  private:
    RasterScreen screen_;
    HeadlessRunTime run_time_{screen_};
    MapProgram program_{screen_, run_time_};
};

}  // namespace mapgen
