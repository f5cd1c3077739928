#include <cstdio>
#include <thread>

#include "tests/stress/focus_window.h"
#include "tests/stress/stress_fixture.h"

namespace mapgen {

namespace {

using namespace std::chrono_literals;

constexpr auto FIRST_REPEAT = 500ms;
constexpr auto REPEAT_INTERVAL = 30ms;
constexpr auto HOLD = 2500ms;
constexpr auto STILL = 1000ms;
// A repeat already taken may still be drawn and shown: the program takes a
// key every 32 ms, the window shows it within 32 ms, and shots are 20 ms apart.
constexpr auto LAST_PICTURE_LIMIT = 150ms;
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

    const RgbPicture stopped = settled_picture(STILL);
    window_->x().key_up("a");
    ASSERT_FALSE(stopped.empty()) << "pictures go on after the focus has gone";
    const std::optional<int> pictures = steps_to(stopped, 200);
    ASSERT_TRUE(pictures) << "the window shows no later picture of the sequence";

    // The press itself gives the first picture, the repeats the others.
    const auto repeating = focus_lost - pressed - FIRST_REPEAT;
    const int repeats = *pictures - 1;
    const double rate = repeats / std::chrono::duration<double>(repeating).count();
    const auto held = std::chrono::duration_cast<Duration>(focus_lost - pressed);
    const auto last_after = std::chrono::duration_cast<Duration>(settled_since_ - focus_lost);
    std::printf(
        "held %lld ms: %d pictures from repeats, %.1f/s; the last seen %lld ms after the "
        "focus went, then none for %lld ms\n",
        static_cast<long long>(held.count()), repeats, rate,
        static_cast<long long>(last_after.count()), static_cast<long long>(STILL.count()));
    RecordProperty("repeat_pictures_per_s", static_cast<int>(rate));
    EXPECT_GE(rate, LEAST_RATE);
    EXPECT_LE(repeats, repeating / REPEAT_INTERVAL + 1) << "more pictures than repeats";
    EXPECT_LT(last_after, LAST_PICTURE_LIMIT) << "pictures went on after the focus had gone";
    close_and_expect_clean_exit();
}

}  // namespace

}  // namespace mapgen
