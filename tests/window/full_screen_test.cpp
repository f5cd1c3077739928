#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/window/full_screen_fixture.h"

namespace mapgen {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Alt and Return are key presses too, so each starts a picture: Alt goes
// down first and on its own, which makes the count certain.
TEST_F(FullScreenTest, AltEnterSwitchesToFullScreenAndBackWithExactPictures) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture(MapgenWindow::WindowManager::OPENBOX));
    ASSERT_TRUE(shows_within(expected()));

    window_->x().key_down("Alt_L");
    ASSERT_TRUE(shows_within(next_expected()));
    window_->x().tap({"Return"});
    window_->x().key_up("Alt_L");
    ASSERT_TRUE(becomes_full_screen(true));
    EXPECT_TRUE(
        shot_shows_within([this] { return screen(); }, scaled_raster_difference, next_expected()));

    window_->x().key_down("Alt_L");
    EXPECT_TRUE(
        shot_shows_within([this] { return screen(); }, scaled_raster_difference, next_expected()));
    window_->x().tap({"Return"});
    window_->x().key_up("Alt_L");
    ASSERT_TRUE(becomes_full_screen(false));
    EXPECT_TRUE(shows_within(next_expected()));

    // Full screen held the pointer; back in the window it must go free.
    for (const XClient::Point corner : {XClient::Point{3, 3}, XClient::Point{1020, 764}}) {
        EXPECT_EQ(window_->x().move_pointer(corner.x, corner.y), corner);
    }
}

}  // namespace mapgen
