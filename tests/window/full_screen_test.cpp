#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/window/picture_match.h"
#include "tests/window/window_fixture.h"

namespace mapgen {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto SWITCH_LIMIT = 3s;

}  // namespace

// The program picks the 640x480 mode; sdl12-compat stretches it over the
// 1024x768 desktop.
class FullScreenTest : public WindowTest {
  protected:
    // Waits until the program's window (perhaps a new one) is full screen or not.
    ::testing::AssertionResult becomes_full_screen(bool full) {
        const auto deadline = Clock::now() + SWITCH_LIMIT;
        for (;;) {
            const WindowId window = window_->find_window_again();
            const XClient::Size size = window_->x().window_size(window);
            const bool covers =
                size == XClient::Size{XvfbServer::SCREEN_WIDTH, XvfbServer::SCREEN_HEIGHT} ||
                window_->x().has_window_state(window, "_NET_WM_STATE_FULLSCREEN");
            const bool windowed =
                size == XClient::Size{SCREEN_WIDTH, SCREEN_HEIGHT} &&
                !window_->x().has_window_state(window, "_NET_WM_STATE_FULLSCREEN");
            if (full ? covers : windowed) return ::testing::AssertionSuccess();
            if (Clock::now() >= deadline) {
                return ::testing::AssertionFailure()
                       << "window is " << size.width << "x" << size.height;
            }
            std::this_thread::sleep_for(20ms);
        }
    }

    RgbPicture screen() { return window_->x().screenshot(window_->x().root()); }
};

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
