#pragma once

#include <cstdint>

#include "map/map_program.h"
#include "platform/headless_run_time.h"
#include "platform/raster_screen.h"

// The map program's pictures without a window: each call of draw_next runs
// one whole map_cycle and keeps what it showed while waiting for the key.
class HeadlessMap {
  public:
    explicit HeadlessMap(std::uint32_t random_state);
    // The random state the running program takes from this time of day.
    static std::uint32_t random_state_at(double seconds_since_midnight);

    void draw_next();

    const Raster& raster() const { return screen_.raster(); }
    // cell_map as it stood while the picture waited for a key.
    const CellMap& cell_map() const { return shown_cells_; }
    std::uint32_t random_state() const { return run_time_.random_state(); }

  private:
    HeadlessRunTime run_time_;
    RasterScreen screen_;
    MapProgram program_{screen_, run_time_};
    CellMap shown_cells_;
};
