// The map program's steps, drawing as in the window program.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_map.h"

namespace mapgen {

namespace {

void BM_MapCycle(benchmark::State& state) {
    auto map = std::make_unique<BenchMap>(BENCH_RANDOM_STATE);
    for (auto _ : state) {
        map->program.map_cycle();
        benchmark::DoNotOptimize(map->raster().version());
    }
}
BENCHMARK(BM_MapCycle);

void BM_GenerateMap(benchmark::State& state) {
    auto map = std::make_unique<BenchMap>(BENCH_RANDOM_STATE);
    for (auto _ : state) {
        map->program.generate_map();
        benchmark::DoNotOptimize(map->program.state().cell_map.get(1, map->run_time));
    }
}
BENCHMARK(BM_GenerateMap);

// Includes clearing the previous picture: draw_map clears before it draws.
void BM_DrawMap(benchmark::State& state) {
    auto map = std::make_unique<BenchMap>(BENCH_RANDOM_STATE);
    map->program.generate_map();
    for (auto _ : state) {
        map->program.draw_map();
        benchmark::DoNotOptimize(map->raster().version());
    }
}
BENCHMARK(BM_DrawMap);

}  // namespace

}  // namespace mapgen
