#pragma once

#include <cstdint>

#include "headless/headless_run_time.h"
#include "map/map_program.h"
#include "raster/raster_screen.h"

namespace mapgen {

// The map program drawing into a raster as the window program does, but
// with run-time services that never wait.
struct BenchMap {
    explicit BenchMap(std::uint32_t random_state) : run_time(screen, random_state) {}

    RasterScreen screen;
    HeadlessRunTime run_time;
    MapProgram program{screen, run_time};

    const Raster& raster() const { return screen.raster(); }
};

// Any state will do; a fixed one makes runs comparable.
inline constexpr std::uint32_t BENCH_RANDOM_STATE = 0x5A17C3;

}  // namespace mapgen
