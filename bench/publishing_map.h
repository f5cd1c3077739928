#pragma once

#include <cstdint>

#include "map/map_program.h"
#include "platform/headless_run_time.h"
#include "platform/raster_screen.h"
#include "platform/shared_frame.h"

// The map program as the window program runs it, every change published to
// a shared frame, but with run-time services that never wait. Large: make it
// with std::make_unique.
struct PublishingMap {
    explicit PublishingMap(std::uint32_t random_state) {
        run_time.random().set_random_state(random_state);
    }

    SharedFrame frame;
    RasterScreen screen{&frame};
    HeadlessRunTime run_time;
    MapProgram program{screen, run_time};
};

// Any state will do; a fixed one makes runs comparable.
inline constexpr std::uint32_t BENCH_RANDOM_STATE = 0x5A17C3;
