// Runs the given number of map cycles (default 10), drawing as
// the window program does; for counting instructions under callgrind.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/bench_map.h"

int main(int argc, char* argv[]) {
    using namespace mapgen;
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 10;
    auto map = std::make_unique<BenchMap>(BENCH_RANDOM_STATE);
    for (int i = 0; i < cycles; ++i) map->program.map_cycle();
    std::printf("raster version: %llu\n", static_cast<unsigned long long>(map->raster().version()));
    return 0;
}
