/*
 * Checks DayClock against a floating-point statement of its rule. Fixed moments cover the start
 * time, midnight and a 32-bit counter that wraps, and two sweeps compare seconds_at with
 * reference_seconds over the day. Results are compared exactly, so an error in the last bit fails.
 */
#include "runtime/day_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace mapgen {

namespace {

// The clock's rule as written: s = ms / 1000, round(s * 18.2) / 18.2 with
// halves to even (the default rounding mode), then to single precision.
double reference_seconds(std::int64_t ms_of_day) {
    const double s = static_cast<double>(ms_of_day) / 1000.0;
    return static_cast<float>(std::nearbyint(s * 18.2) / 18.2);
}

struct ClockCase {
    const char* name;
    std::uint32_t start_counter_ms;
    int start_seconds_of_day;
    std::uint32_t counter_ms;
    double expected;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class DayClockCases : public testing::TestWithParam<ClockCase> {};

TEST_P(DayClockCases, GivesTheTimeOfDayOnTheTickGrid) {
    const ClockCase& c = GetParam();
    const DayClock clock(c.start_counter_ms, c.start_seconds_of_day);
    EXPECT_EQ(clock.seconds_since_midnight(c.counter_ms), c.expected);
}

// A full day is 86400 * 18.2 = 1572480 ticks. At 86'399'972 ms the count is about 1572479.49 and
// rounds down; one millisecond later it is about 1572479.51 and rounds up to the full day. From
// 0xFFFFFF00 to 0x100 the counter advances 256 + 256 = 512 ms, hence 3'600'512.
INSTANTIATE_TEST_SUITE_P(
    Moments, DayClockCases,
    testing::Values(
        ClockCase{"MidnightIsZero", 5000, 0, 5000, 0.0},
        ClockCase{"OneSecondAfterMidnight", 0, 0, 1000, static_cast<float>(18 / 18.2)},
        ClockCase{"LastTickBeforeTheDayEnds", 0, 0, 86'399'972, reference_seconds(86'399'972)},
        ClockCase{"LateEnoughToRoundUpToTheFullDay", 0, 0, 86'399'973, 86400.0},
        ClockCase{"LastMillisecondOfTheDay", 0, 0, 86'399'999, 86400.0},
        ClockCase{"MidnightAgainIsZero", 0, 0, 86'400'000, 0.0},
        ClockCase{"StartTimeIsAdded", 777, 3600, 777, static_cast<float>(65520 / 18.2)},
        ClockCase{"StartTimeAndElapsedCountAdd", 777, 43'200, 777 + 1500,
                  reference_seconds(43'201'500)},
        ClockCase{"DayEndsAfterAStartLateInTheDay", 10, 86'399, 10 + 1000, 0.0},
        ClockCase{"CounterWrapsAround", 0xFFFF'FF00u, 3600, 0x100u, reference_seconds(3'600'512)},
        ClockCase{"CounterWrapsExactlyToZero", 0xFFFF'FC18u, 0, 0u, static_cast<float>(18 / 18.2)}),
    [](const testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

TEST(DayClock, SecondsAtRoundsEveryHalfTickToEven) {
    // ms * 91 / 5000 ticks is exactly half way when ms * 91 % 5000 == 2500;
    // those moments and their neighbours are where a rounding slip shows.
    std::int64_t first_tie = 0;
    while (first_tie * 91 % 5000 != 2500) ++first_tie;
    // Ties come every 5000 ms, because 91 and 5000 share no factor. The first is 2500 ms, or 45.5
    // ticks, which goes up to 46; the next is 136.5, which goes down to 136.
    for (std::int64_t ms = first_tie; ms < DayClock::MS_PER_DAY; ms += 5000) {
        for (std::int64_t m = ms - 1; m <= ms + 1; ++m) {
            ASSERT_EQ(DayClock::seconds_at(m), reference_seconds(m)) << "ms " << m;
        }
    }
}

TEST(DayClock, SecondsAtFollowsTheRuleAcrossTheDay) {
    // 997 shares no factor with 5000, so the steps meet every remainder of ms / 5000 within the
    // day.
    for (std::int64_t ms = 0; ms < DayClock::MS_PER_DAY; ms += 997) {
        ASSERT_EQ(DayClock::seconds_at(ms), reference_seconds(ms)) << "ms " << ms;
    }
}

}  // namespace

}  // namespace mapgen
