// The tool's pictures are the map program's own: each PNG decodes to the
// raster a headless run of the program draws, and --cells prints its cell_map,
// each after a line that names it when there are several.
#include <gtest/gtest.h>
#include <png.h>

#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_map.h"
#include "headless/program_generator.h"
#include "runs/run_start.h"
#include "runtime/day_clock.h"
#include "tests/render/joined_words.h"
#include "tests/render/tool_process.h"
#include "tests/support/png_decoding.h"
#include "tests/support/temporary_folder.h"

namespace mapgen {

namespace {

struct RunCase {
    std::vector<std::string> start;  // --time or --state and its value
    std::uint32_t random_state;      // where the program's own code starts that run
    int first;
    int count;
};

std::uint32_t state_at(int hours, int minutes, int seconds, int ms) {
    const std::int64_t ms_of_day = ((hours * 60 + minutes) * 60 + seconds) * 1000 + ms;
    return RandomSource::state_seeded_at(DayClock::seconds_at(ms_of_day));
}

const RunCase RUNS[] = {
    {{"--state", "0"}, 0, 1, 1},
    {{"--state", "65535"}, 65535u << 8, 3, 2},
    {{"--time", "00:00:00.000"}, state_at(0, 0, 0, 0), 1, 2},
    // Pictures 9 to 11: their names must sort as their numbers do.
    {{"--time", "14:03:27.500"}, state_at(14, 3, 27, 500), 9, 3},
    {{"--time", "23:59:59.999"}, state_at(23, 59, 59, 999), 1, 1},
    // More pictures than are drawn side by side at once, so they come out
    // of order and must be put back in it.
    {{"--state", "12"}, 12u << 8, 1, 120},
    // Past the loop the run enters, and the last first picture there is.
    {{"--state", "4321"}, 4321u << 8, MAX_PICTURE - 2, 3},
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << joined_words(c.start) << " --first " << c.first << " --count " << c.count;
}

std::vector<std::string> with(std::vector<std::string> args, const RunCase& run) {
    args.insert(args.end(), run.start.begin(), run.start.end());
    args.insert(args.end(),
                {"--first", std::to_string(run.first), "--count", std::to_string(run.count)});
    return args;
}

// The state the program's own run starts the first picture asked for from,
// walked to with its own generator: drawing would take minutes.
std::uint32_t state_at_first(const RunCase& run) {
    ProgramGenerator generator;
    std::uint32_t state = run.random_state;
    for (int picture = 1; picture < run.first; ++picture) state = generator.generate_cycle(state);
    return state;
}

class Golden : public testing::TestWithParam<RunCase> {};

TEST_P(Golden, PngsHoldTheProgramsRastersAndPalette) {
    const RunCase& run = GetParam();
    TemporaryFolder folder;
    const ToolRun tool = run_render_tool(with({"--out", folder.path().string()}, run));
    ASSERT_EQ(tool.status, 0) << tool.err;
    EXPECT_EQ(tool.err, "");

    const std::set<std::string> names = folder.names();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(run.count));
    HeadlessMap map(state_at_first(run));
    for (const std::string& name : names) {
        map.draw_next();
        SCOPED_TRACE(name);
        const DecodedPng png = decode_png(folder.path() / name);
        EXPECT_EQ(png.width, static_cast<std::uint32_t>(SCREEN_WIDTH));
        EXPECT_EQ(png.height, static_cast<std::uint32_t>(SCREEN_HEIGHT));
        EXPECT_EQ(png.bit_depth, 4);
        EXPECT_EQ(png.color_type, PNG_COLOR_TYPE_PALETTE);
        ASSERT_EQ(png.palette.size(), PALETTE.size());
        for (std::size_t i = 0; i < PALETTE.size(); ++i) {
            EXPECT_EQ(png.palette[i].r, PALETTE[i].r) << "entry " << i;
            EXPECT_EQ(png.palette[i].g, PALETTE[i].g) << "entry " << i;
            EXPECT_EQ(png.palette[i].b, PALETTE[i].b) << "entry " << i;
        }
        EXPECT_TRUE(png.pixels == map.raster().pixels());
    }
}

TEST_P(Golden, CellsAreTheProgramsCellMaps) {
    const RunCase& run = GetParam();
    const ToolRun tool = run_render_tool(with({"--cells"}, run));
    ASSERT_EQ(tool.status, 0) << tool.err;

    std::istringstream lines(tool.out);
    HeadlessMap map(state_at_first(run));
    for (int picture = run.first; picture < run.first + run.count; ++picture) {
        map.draw_next();
        if (run.count > 1) {
            std::string marker;
            ASSERT_TRUE(std::getline(lines, marker)) << "picture " << picture;
            EXPECT_EQ(marker, "# --state " + std::to_string(run_number(run.random_state)) +
                                  " --first " + std::to_string(picture));
        }
        for (std::size_t n = 1; n <= CellMap::COUNT; ++n) {
            std::string line;
            ASSERT_TRUE(std::getline(lines, line)) << "picture " << picture << " cell " << n;
            ASSERT_EQ(std::stof(line), map.cell_map()[n]) << "picture " << picture << " cell " << n;
        }
    }
    std::string rest;
    EXPECT_FALSE(std::getline(lines, rest)) << "more lines than cells: " << rest;
}

INSTANTIATE_TEST_SUITE_P(FixedRuns, Golden, testing::ValuesIn(RUNS));

}  // namespace

}  // namespace mapgen
