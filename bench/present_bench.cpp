// present_screen on SDL's invisible dummy driver: a changed raster is
// converted and handed to SDL, an unchanged one must cost next to nothing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/bench_map.h"
#include "interfaces/palette.h"
#include "raster/display_pause.h"
#include "sdl/sdl_display.h"

namespace mapgen {

namespace {

struct DummyWindow {
    DummyWindow() {
        SDL_putenv(const_cast<char*>("SDL_VIDEODRIVER=dummy"));
        if (SDL_Init(SDL_INIT_VIDEO) != 0) std::abort();
        map->program.map_cycle();
        display->present_screen(pause, map->raster());  // opens the window
    }
    DisplayPause pause;
    std::unique_ptr<BenchMap> map = std::make_unique<BenchMap>(BENCH_RANDOM_STATE);
    std::unique_ptr<SdlDisplay> display = std::make_unique<SdlDisplay>();
};

DummyWindow& dummy_window() {
    static DummyWindow window;
    return window;
}

void BM_PresentChanged(benchmark::State& state) {
    DummyWindow& window = dummy_window();
    for (auto _ : state) {
        window.map->screen.draw_box(0, 0, 0, 0, COLOR_WHITE);
        window.display->present_screen(window.pause, window.map->raster());
    }
}
BENCHMARK(BM_PresentChanged);

void BM_PresentUnchanged(benchmark::State& state) {
    DummyWindow& window = dummy_window();
    for (auto _ : state) {
        window.display->present_screen(window.pause, window.map->raster());
    }
}
BENCHMARK(BM_PresentUnchanged);

}  // namespace

}  // namespace mapgen
