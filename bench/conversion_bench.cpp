// The display thread's conversion of the raster to window pixels, without SDL.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_map.h"
#include "window/surface_pixels.h"

namespace mapgen {

namespace {

void BM_FrameToPixels(benchmark::State& state) {
    auto map = std::make_unique<BenchMap>(BENCH_RANDOM_STATE);
    // One cycle is drawn before the loop, so the timing covers conversion alone.
    map->program.map_cycle();
    MappedPalette colours{};
    // Index 1 gives 0xFF111111 and index 15 gives 0xFFFFFFFF; from 16 on the product would reach
    // into the top byte.
    for (int i = 0; i < PALETTE_SIZE; ++i) colours[i] = 0xFF000000u | (0x111111u * i);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
    auto* top_left = reinterpret_cast<std::uint8_t*>(pixels.data());
    for (auto _ : state) {
        // The row stride is in bytes, four to a pixel, with no padding between rows.
        write_surface_pixels(map->raster(), colours, top_left, SCREEN_WIDTH * 4);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameToPixels);

}  // namespace

}  // namespace mapgen
