// mapgen-render's PNG encoding, for the deflate settings it could take:
// the time a picture and, as a counter, its bytes, over the first pictures
// of run 0. PICTURE_DEFLATE is the fastest here whose pictures average
// under 2,000 bytes.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "headless/headless_map.h"
#include "png/png_encoding.h"
#include "runs/run_start.h"
#include "runs/run_states.h"

namespace mapgen {

namespace {

constexpr std::uint32_t PICTURES = 100;

const std::vector<std::unique_ptr<HeadlessMap>>& run_pictures() {
    static const auto maps = [] {
        std::vector<std::unique_ptr<HeadlessMap>> drawn;
        const RunStates run(start_random_state(RunNumber{0}), PICTURES);
        for (std::uint32_t picture = 1; picture <= PICTURES; ++picture) {
            drawn.push_back(std::make_unique<HeadlessMap>(run.state_of(picture)));
            drawn.back()->draw_next();
        }
        return drawn;
    }();
    return maps;
}

// zlib's own levels (good, lazy, nice, chain as its table has them), and
// level 4's lazy matching with longer matches taken.
constexpr DeflateSettings SETTINGS[] = {
    {1, 4, 4, 8, 4},    {3, 4, 6, 32, 32},    {4, 4, 4, 16, 16},
    {5, 8, 16, 32, 32}, {6, 8, 16, 128, 128}, {9, 32, 258, 258, 4096},
    {4, 4, 16, 258, 8}, PICTURE_DEFLATE,      {4, 8, 16, 258, 32},
};

void BM_EncodePicture(benchmark::State& state) {
    const DeflateSettings settings = SETTINGS[state.range(0)];
    const auto& maps = run_pictures();
    std::size_t bytes = 0, pictures = 0, next = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> png = encode_indexed_png(maps[next]->raster(), settings);
        bytes += png.size();
        ++pictures;
        next = (next + 1) % maps.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(pictures);
    state.SetLabel("level " + std::to_string(settings.level) + " good " +
                   std::to_string(settings.good_length) + " lazy " +
                   std::to_string(settings.max_lazy) + " nice " +
                   std::to_string(settings.nice_length) + " chain " +
                   std::to_string(settings.max_chain));
}
BENCHMARK(BM_EncodePicture)->DenseRange(0, std::size(SETTINGS) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace mapgen
