#pragma once

#include <cstdint>

#include "headless/headless_run_time.h"
#include "map/map_program.h"
#include "raster/raster_screen.h"

namespace mapgen {

// The map program's pictures without a window: each call of draw_next runs
// one whole map_cycle and keeps what it showed while waiting for the key.
// A run-time error comes out of draw_next as RunTimeError.
class HeadlessMap {
  public:
    explicit HeadlessMap(std::uint32_t random_state);

    void draw_next() { program_.map_cycle(); }

    const Raster& raster() const { return screen_.raster(); }
    // cell_map as it stood while the picture waited for a key.
    const CellMap& cell_map() const { return run_time_.kept_cells(); }
    std::uint32_t random_state() const { return run_time_.random_state(); }
    // Lets tests hand-make the program's variables.
    ProgramState& program_state() { return program_.state(); }

  private:
    RasterScreen screen_;
    HeadlessRunTime run_time_;
    MapProgram program_{screen_, run_time_};
};

}  // namespace mapgen
