/*
 * Closes mapgen's window at different moments of its life and expects it to end within a second,
 * with status 0 and nothing on standard error. close_moments makes the list of phases and delays,
 * and each entry becomes a test of its own. The test brings the program into the entry's phase,
 * sleeps for its delay, then leaves the close and the checks on the exit to the fixture.
 */
#include <chrono>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/stress/stress_fixture.h"

namespace mapgen {

namespace {

using namespace std::chrono_literals;

enum class Phase { STARTING, WAITING, AFTER_KEY, PAUSED };

struct CloseMoment {
    Phase phase;
    std::chrono::milliseconds delay;  // after the window appears or the key is sent
};

const char* phase_name(Phase phase) {
    switch (phase) {
        case Phase::STARTING:
            return "Starting";
        case Phase::WAITING:
            return "Waiting";
        case Phase::AFTER_KEY:
            return "AfterKey";
        case Phase::PAUSED:
            return "Paused";
    }
    return "?";
}

// How far into a phase a close may fall. After a key the program sees it
// within two 32 ms polls, then generates and draws for a few ms.
std::chrono::milliseconds longest_delay(Phase phase) {
    switch (phase) {
        case Phase::STARTING:
            return 40ms;
        case Phase::AFTER_KEY:
            return 80ms;
        case Phase::WAITING:
        case Phase::PAUSED:
            return 100ms;
    }
    return 0ms;
}

constexpr int MOMENT_COUNT = 30;

// The same moments every run, so a failure can be found again.
std::vector<CloseMoment> close_moments() {
    std::mt19937 random(30);
    std::vector<CloseMoment> moments;
    for (int i = 0; i < MOMENT_COUNT; ++i) {
        // The phases take turns, so 30 moments give 8 each of STARTING and WAITING and 7 each of
        // AFTER_KEY and PAUSED. The 4 must stay the number of enumerators.
        const auto phase = static_cast<Phase>(i % 4);
        // Both ends are included, so a delay may be 0. The standard fixes what mt19937 yields but
        // not how the distribution uses it, so another library may give other delays.
        std::uniform_int_distribution<int> delay(0, static_cast<int>(longest_delay(phase).count()));
        moments.push_back({phase, std::chrono::milliseconds(delay(random))});
    }
    return moments;
}

class CloseMomentTest : public StressTest, public ::testing::WithParamInterface<CloseMoment> {};

TEST_P(CloseMomentTest, EndsWithStatus0AndSaysNothing) {
    const CloseMoment& moment = GetParam();
    if (moment.phase == Phase::STARTING) {
        window_.emplace();
    } else {
        // A fatal failure in a helper returns from the helper alone; the macro ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(start_and_wait_for_picture());
        if (moment.phase == Phase::AFTER_KEY) window_->x().tap({"space"});
        if (moment.phase == Phase::PAUSED) window_->x().tap({"Pause"});
    }
    std::this_thread::sleep_for(moment.delay);
    const Duration exit_after = close_and_expect_clean_exit();
    std::printf("close %s +%lld ms: ended after %lld ms\n", phase_name(moment.phase),
                static_cast<long long>(moment.delay.count()),
                static_cast<long long>(exit_after.count()));
    RecordProperty("exit_ms", static_cast<int>(exit_after.count()));
}

void PrintTo(const CloseMoment& moment, std::ostream* out) {
    *out << phase_name(moment.phase) << " +" << moment.delay.count() << " ms";
}

// Test names must be unique within the suite; the index keeps them so when two moments share phase
// and delay.
std::string moment_name(const ::testing::TestParamInfo<CloseMoment>& info) {
    return std::to_string(info.index) + "_" + phase_name(info.param.phase) + "_" +
           std::to_string(info.param.delay.count()) + "ms";
}

INSTANTIATE_TEST_SUITE_P(Moments, CloseMomentTest, ::testing::ValuesIn(close_moments()),
                         moment_name);

}  // namespace

}  // namespace mapgen
