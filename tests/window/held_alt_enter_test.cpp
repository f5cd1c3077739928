/*
 * Holds Alt+Enter under a window manager and checks that the window goes full screen once and
 * stays there while the repeats go on starting pictures. The window is sampled during the hold;
 * one screenshot after the release then tells how far the sequence has moved on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/window/full_screen_fixture.h"

namespace mapgen {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto HOLD = 1500ms;

// Enter repeats as any key, each repeat a picture; were each also a switch,
// the screen would flash between full screen and the window.
TEST_F(FullScreenTest, HeldAltEnterSwitchesOnceWhileThePicturesGoOn) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture(MapgenWindow::WindowManager::OPENBOX));
    ASSERT_TRUE(shows_within(expected()));
    window_->x().key_down("Alt_L");
    ASSERT_TRUE(shows_within(next_expected()));

    const auto pressed = Clock::now();
    window_->x().key_down("Return");
    // Kept for later instead of asserted here, so that a failure cannot end the test with both
    // keys still down.
    const bool switched = becomes_full_screen(true);
    int windowed_looks = 0;
    while (Clock::now() < pressed + HOLD) {
        if (!is_full_screen(true)) ++windowed_looks;
        std::this_thread::sleep_for(20ms);
    }
    window_->x().key_up("Return");
    window_->x().key_up("Alt_L");
    ASSERT_TRUE(switched);
    EXPECT_EQ(windowed_looks, 0) << "went back to the window while Alt+Enter was held";
    EXPECT_TRUE(is_full_screen(true));

    std::this_thread::sleep_for(200ms);
    const RgbPicture shot = screen();
    // A match on the third call of next_expected() leaves 3 here; after 100 calls without one the
    // count is 101, which the assertion below catches.
    int pictures = 1;  // Return's own
    while (pictures <= 100 && !scaled_raster_difference(shot, next_expected()).empty()) ++pictures;
    ASSERT_LE(pictures, 100) << "the screen shows no later picture of the sequence";
    RecordProperty("pictures_while_held", pictures);
    EXPECT_GE(pictures, 10) << "the held Enter did not repeat";
}

}  // namespace
}  // namespace mapgen
