#include <cstdio>
#include <thread>

#include "tests/stress/focus_window.h"
#include "tests/stress/stress_fixture.h"

namespace {

using namespace std::chrono_literals;

constexpr auto FIRST_REPEAT = 500ms;
constexpr auto REPEAT_INTERVAL = 30ms;
constexpr auto HOLD = 2500ms;
// The program takes a key at most every 32 ms; a repeat that falls on a
// picture being drawn is lost, so half the repeat rate is the least.
constexpr double LEAST_RATE = 1000.0 / (2 * 32);

// A held key gives a picture per repeat until another window takes the
// focus; then the pictures stop although the key stays down.
TEST_F(StressTest, HeldKeyRepeatsAtTheRepeatRateUntilTheFocusGoes) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture());
    FocusWindow other(window_->display_name());
    const auto pressed = Clock::now();
    window_->x().key_down("a");
    std::this_thread::sleep_for(HOLD);
    other.take_focus();
    const auto focus_lost = Clock::now();

    const RgbImage stopped = settled_picture(1000ms);
    window_->x().key_up("a");
    ASSERT_FALSE(stopped.empty()) << "pictures go on after the focus has gone";
    const std::optional<int> pictures = steps_to(stopped, 200);
    ASSERT_TRUE(pictures) << "the window shows no later picture of the sequence";

    // The press itself gives the first picture, the repeats the others.
    const auto repeating = focus_lost - pressed - FIRST_REPEAT;
    const int repeats = *pictures - 1;
    const double rate = repeats / std::chrono::duration<double>(repeating).count();
    std::printf(
        "held %lld ms: %d pictures from repeats, %.1f/s; none in the 1 s after the "
        "focus went\n",
        static_cast<long long>(std::chrono::duration_cast<Duration>(focus_lost - pressed).count()),
        repeats, rate);
    RecordProperty("repeat_pictures_per_s", static_cast<int>(rate));
    EXPECT_GE(rate, LEAST_RATE);
    EXPECT_LE(repeats, repeating / REPEAT_INTERVAL + 1) << "more pictures than repeats";
    close_and_expect_clean_exit();
}

}  // namespace
