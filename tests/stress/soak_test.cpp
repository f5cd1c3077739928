/*
 * Checks that mapgen's resident memory after a thousand more pictures stays within 1 MiB of its
 * size after ten. The first ten come from single key presses, the rest from a held key, counted
 * afterwards by stepping the sequence to the picture that stays.
 */
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tests/stress/stress_fixture.h"

namespace mapgen {

namespace {

using namespace std::chrono_literals;

constexpr int WARM_UP_CYCLES = 10;
constexpr int SOAK_CYCLES = 1000;
constexpr long RSS_SLACK_KIB = 1024;
// A held key repeats every 30 ms and the program takes a key every 32 ms.
constexpr auto CYCLE_ESTIMATE = 36ms;

TEST_F(StressTest, ThousandCyclesKeepTheMemoryOfTheFirstTen) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture());
    for (int cycle = 0; cycle < WARM_UP_CYCLES; ++cycle) {
        window_->x().tap({"space"});
        std::this_thread::sleep_for(100ms);
        ASSERT_EQ(steps_to(settled_picture(), 1), 1) << "cycle " << cycle;
    }
    const long warm_kib = resident_kib();

    const auto started = Clock::now();
    int cycles = 0;
    while (cycles < SOAK_CYCLES) {
        const int left = SOAK_CYCLES - cycles;
        window_->x().key_down("a");
        // The first hold lasts 500 + 1000 * 36 = 36500 ms. If that gives too few pictures, the
        // loop holds the key again for those left.
        std::this_thread::sleep_for(500ms + left * CYCLE_ESTIMATE);
        window_->x().key_up("a");
        // A hold may overshoot, so with 1000 left the search goes on for up to 2100 steps.
        const std::optional<int> done = steps_to(settled_picture(), 2 * left + 100);
        ASSERT_TRUE(done) << "after " << cycles << " cycles the window left the sequence";
        ASSERT_GT(*done, 0) << "a held key started no picture";
        cycles += *done;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    const long soaked_kib = resident_kib();

    std::printf("RSS after %d cycles %ld KiB, after %d more %ld KiB (%+ld KiB); %.1f cycles/s\n",
                WARM_UP_CYCLES, warm_kib, cycles, soaked_kib, soaked_kib - warm_kib,
                cycles / seconds);
    RecordProperty("rss_growth_kib", static_cast<int>(soaked_kib - warm_kib));
    EXPECT_LE(std::labs(soaked_kib - warm_kib), RSS_SLACK_KIB);
    close_and_expect_clean_exit();
}

}  // namespace

}  // namespace mapgen
