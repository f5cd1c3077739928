#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/window/window_fixture.h"

namespace mapgen {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The program makes its own repeats: first after 500 ms, then every 30 ms,
// and only while the key is down.
TEST_F(WindowTest, HeldLetterRepeatsAfterHalfASecondUntilReleased) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture());
    ASSERT_TRUE(shows_within(expected()));
    const auto pressed = Clock::now();
    window_->x().key_down("a");
    EXPECT_TRUE(shows_within(next_expected()));
    EXPECT_TRUE(keeps_showing(expected(),
                              std::chrono::duration_cast<Duration>(pressed + 350ms - Clock::now())))
        << "repeated before 500 ms";
    std::this_thread::sleep_until(pressed + 1500ms);
    window_->x().key_up("a");
    const auto held = std::chrono::duration_cast<Duration>(Clock::now() - pressed);

    // Each repeat can start at most one picture; some fall on a picture being
    // drawn and are lost, so fewer is fine.
    std::this_thread::sleep_for(200ms);
    const std::optional<int> repeats = pictures_until_shown(100);
    ASSERT_TRUE(repeats) << "the window shows no later picture of the sequence";
    RecordProperty("pictures_while_held", *repeats);
    const int most = static_cast<int>((held - 500ms) / 30ms) + 1;
    EXPECT_GE(*repeats, 10) << "held " << held.count() << " ms";
    EXPECT_LE(*repeats, most) << "held " << held.count() << " ms";
    EXPECT_TRUE(keeps_showing(expected(), 700ms)) << "repeated after the release";
}

}  // namespace mapgen
