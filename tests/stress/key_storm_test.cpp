#include <cstdio>

#include "tests/stress/stress_fixture.h"

namespace mapgen {

namespace {

constexpr int PRESS_COUNT = 2000;

// Presses as fast as XTest takes them: every one may start a picture, many
// fall on one being drawn, and what stays must be a whole picture of the
// run's own sequence.
TEST_F(StressTest, KeyStormLeavesAWholePictureOfTheSequenceAndEndsCleanly) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture());
    const auto started = Clock::now();
    for (int i = 0; i < PRESS_COUNT; ++i) window_->x().tap({i % 2 == 0 ? "a" : "b"});
    const auto sent_in = std::chrono::duration_cast<Duration>(Clock::now() - started);

    const RgbPicture last = settled_picture();
    ASSERT_FALSE(last.empty()) << "no whole picture stays after the storm";
    const std::optional<int> pictures = steps_to(last, PRESS_COUNT);
    ASSERT_TRUE(pictures) << "the last picture is none of the next " << PRESS_COUNT
                          << " of the sequence";
    EXPECT_GE(*pictures, 1);

    const Duration exit_after = close_and_expect_clean_exit();
    std::printf("%d presses sent in %lld ms (%.0f/s); %d new pictures; ended after %lld ms\n",
                PRESS_COUNT, static_cast<long long>(sent_in.count()),
                PRESS_COUNT * 1000.0 / static_cast<double>(sent_in.count() + 1), *pictures,
                static_cast<long long>(exit_after.count()));
}

}  // namespace

}  // namespace mapgen
