#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <set>

#include "runtime/day_clock.h"
#include "runtime/random_source.h"
#include "tests/window/window_fixture.h"

namespace mapgen {

namespace {

std::int64_t local_ms_of_day() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * std::int64_t{1000} +
           ms.count() % 1000;
}

}  // namespace

// The first picture comes from the time of day while the program started:
// any other seed would be one of 65,536 states, not one of a few dozen.
TEST_F(WindowTest, FirstPictureIsSeededFromTheTimeOfDayAtStart) {
    const std::int64_t before = local_ms_of_day();
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture());
    std::int64_t after = local_ms_of_day();
    if (after < before) after += DayClock::MS_PER_DAY;

    std::set<std::uint32_t> seeded;
    for (std::int64_t ms = before; ms <= after; ++ms) {
        seeded.insert(
            RandomSource::state_seeded_at(DayClock::seconds_at(ms % DayClock::MS_PER_DAY)));
    }
    EXPECT_TRUE(seeded.contains(first_random_state()))
        << "state " << first_random_state() << " is none of the " << seeded.size()
        << " seeded between " << before << " and " << after << " ms of the day";
}

}  // namespace mapgen
