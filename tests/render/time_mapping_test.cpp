// --time gives the seed the running program takes at that time of day.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "render/render_options.h"
#include "runtime/day_clock.h"
#include "runtime/random_source.h"
#include "tests/render/tool_process.h"

namespace mapgen {

namespace {

RunStart start_of(const std::string& time) {
    const std::vector<std::string_view> args{"--time", time, "--cells"};
    const ParsedArgs parsed = parse_render_args(args);
    const auto* options = std::get_if<RenderOptions>(&parsed);
    if (options == nullptr) ADD_FAILURE() << "--time " << time << " was refused";
    return options != nullptr ? options->start : RunStart{};
}

struct LiveClockCase {
    std::uint32_t start_counter_ms;
    int start_seconds_of_day;  // what the calendar clock read at start-up
    std::uint32_t elapsed_ms;  // until run_program asked for the time
    std::string time;          // what the user gives for that moment
};

const LiveClockCase LIVE_CLOCKS[] = {
    {1'000, 50'607, 0, "14:03:27"},
    {1'000, 50'607, 500, "14:03:27.500"},
    {1'000, 50'607, 30, "14:03:27.03"},
    {123'456'789, 0, 7, "0:00:00.007"},
    {0xFFFF'FF00u, 43'200, 0x200, "12:00:00.512"},  // the counter wraps
    {5'000, 86'399, 999, "23:59:59.999"},
    {5'000, 86'399, 1'500, "00:00:00.500"},  // past midnight
};

void PrintTo(const LiveClockCase& c, std::ostream* os) {
    *os << c.time;
}

class LiveClock : public testing::TestWithParam<LiveClockCase> {};

TEST_P(LiveClock, ToolSeedsAsTheRunningProgramDid) {
    const LiveClockCase& c = GetParam();
    const DayClock clock(c.start_counter_ms, c.start_seconds_of_day);
    const double live = clock.seconds_since_midnight(c.start_counter_ms + c.elapsed_ms);
    RandomSource program_random;
    program_random.seed_random(live);

    const RunStart start = start_of(c.time);
    ASSERT_TRUE(std::holds_alternative<StartTime>(start));
    EXPECT_EQ(seconds_at_start(std::get<StartTime>(start)), live);
    EXPECT_EQ(start_random_state(start), program_random.random_state());
}

INSTANTIATE_TEST_SUITE_P(StartUps, LiveClock, testing::ValuesIn(LIVE_CLOCKS));

struct TimePair {
    std::string earlier;
    std::string later;
    bool same_tick;
};

// 14:03:27.995 to 14:03:28.049 is one tick of 1/18.2 s; the next begins at .050.
const TimePair TIME_PAIRS[] = {
    {"14:03:27.995", "14:03:28.049", true},
    {"14:03:28", "14:03:28.030", true},
    {"14:03:27.994", "14:03:27.995", false},
    {"14:03:28.049", "14:03:28.050", false},
};

void PrintTo(const TimePair& c, std::ostream* os) {
    *os << c.earlier << " and " << c.later;
}

class SameTick : public testing::TestWithParam<TimePair> {};

TEST_P(SameTick, GivesTheSamePicturesAndNoOtherTimeDoes) {
    const TimePair& pair = GetParam();
    const auto cells_at = [](const std::string& time) {
        const ToolRun run = run_render_tool({"--time", time, "--count", "2", "--cells"});
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    };
    const std::string earlier = cells_at(pair.earlier);
    const std::string later = cells_at(pair.later);
    ASSERT_FALSE(earlier.empty());
    EXPECT_EQ(earlier == later, pair.same_tick);
    EXPECT_EQ(seconds_at_start(std::get<StartTime>(start_of(pair.earlier))) ==
                  seconds_at_start(std::get<StartTime>(start_of(pair.later))),
              pair.same_tick);
}

INSTANTIATE_TEST_SUITE_P(Ticks, SameTick, testing::ValuesIn(TIME_PAIRS));

std::string cells_of(const std::vector<std::string>& start) {
    std::vector<std::string> args = start;
    args.insert(args.end(), {"--count", "2", "--cells"});
    const ToolRun run = run_render_tool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

// In 14:03:27 a tick ends at .005, so a window that appeared then read one
// run's clock 0 to 5 ms late and another's 6 to 30: the second draws the
// run most reads give, and one line names the other and how to draw it.
TEST(SecondAlone, DrawsTheRunMostReadsGiveAndNamesTheOther) {
    const auto run_read = [](std::int64_t late) {
        return std::to_string(run_number(start_random_state(StartTime{50'607'000 + late})));
    };
    const std::string most = run_read(6);
    const std::string other = run_read(0);
    ASSERT_NE(most, other);
    const ToolRun run = run_render_tool({"--time", "14:03:27", "--count", "2", "--cells"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, cells_of({"--state", most}));
    EXPECT_EQ(run.err, "mapgen-render: drawn is --state " + most +
                           ", which a window that appeared at 14:03:27 shows when its clock was "
                           "read 6 to 30 ms late; read 0 to 5 ms late, it shows --state " +
                           other + " (or --time 14:03:27.000)\n");
    EXPECT_EQ(cells_of({"--time", "14:03:27.000"}), cells_of({"--state", other}));
}

// 14:03:28.000 to .049 is one tick: the second names one run, and says so
// by saying nothing.
TEST(SecondAlone, OfOneTickDrawsItsRunQuietly) {
    const ToolRun run = run_render_tool({"--time", "14:03:28", "--count", "2", "--cells"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, cells_of({"--time", "14:03:28.030"}));
}

}  // namespace

}  // namespace mapgen
