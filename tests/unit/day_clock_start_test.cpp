#include "runtime/day_clock_start.h"

#include <gtest/gtest.h>

#include "runtime/calendar.h"
#include "runtime/timer.h"

namespace mapgen {
namespace {

// The calendar's second changes when the timer reaches `change_at_ms`;
// time moves only by sleeping.
class FakeClocks final : public Timer, public Calendar {
  public:
    FakeClocks(std::uint32_t start_ms, std::uint32_t change_at_ms)
        : ticks(start_ms), change_at_ms(change_at_ms) {}

    std::uint32_t ticks_ms() override { return ticks; }
    void sleep_ms(int ms) override { ticks += static_cast<std::uint32_t>(ms); }
    std::int64_t now_seconds() override {
        return ticks - change_at_ms < 0x80000000u ? BEFORE + 1 : BEFORE;
    }
    int seconds_of_day(std::int64_t seconds) override {
        read_seconds = seconds;
        return seconds == BEFORE ? 7199 : 7200;
    }

    static constexpr std::int64_t BEFORE = 1'800'000'000;
    std::uint32_t ticks;
    std::uint32_t change_at_ms;
    std::int64_t read_seconds = 0;
};

struct StartCase {
    const char* name;
    std::uint32_t start_ms;
    std::uint32_t change_at_ms;
    std::uint32_t counter_ms;  // what the clock pairs with the time of day
    int seconds_of_day;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class DayClockStartCases : public testing::TestWithParam<StartCase> {};

TEST_P(DayClockStartCases, PairsTheSecondsChangeWithTheCounter) {
    const StartCase& c = GetParam();
    FakeClocks clocks(c.start_ms, c.change_at_ms);
    const DayClock clock = start_day_clock(clocks, clocks);
    EXPECT_EQ(clocks.ticks, c.counter_ms);
    // The clock reads the start time of day at the counter it was paired with.
    const std::int64_t ms = std::int64_t{c.seconds_of_day} * 1000;
    EXPECT_EQ(clock.seconds_since_midnight(c.counter_ms), DayClock::seconds_at(ms));
    EXPECT_EQ(clock.seconds_since_midnight(c.counter_ms + 1500), DayClock::seconds_at(ms + 1500));
}

INSTANTIATE_TEST_SUITE_P(
    Starts, DayClockStartCases,
    testing::Values(StartCase{"ChangesSoon", 5000, 5237, 5237, 7200},
                    StartCase{"ChangesAtOnce", 5000, 5001, 5001, 7200},
                    StartCase{"ChangesJustInTime", 5000, 5999, 5999, 7200},
                    // A calendar that does not move: a second, then what it reads.
                    StartCase{"NeverChanges", 5000, 90'000, 6000, 7199},
                    StartCase{"CounterWraps", 0xFFFFFF00u, 0x10u, 0x10u, 7200}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mapgen
