#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/window/picture_match.h"
#include "tests/window/window_fixture.h"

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

    RgbImage screen() { return window_->x().screenshot(window_->x().root()); }
};

// Alt and Return are key presses too: each switch starts the next picture,
// or the one after if the program read Alt apart from Return.
TEST_F(FullScreenTest, AltEnterSwitchesToFullScreenAndBackWithExactPictures) {
    start_at_first_picture(MapgenWindow::WindowManager::OPENBOX);
    ASSERT_TRUE(shows_within(expected()));

    window_->x().tap({"Alt_L", "Return"});
    ASSERT_TRUE(becomes_full_screen(true));
    EXPECT_TRUE(moves_on_by_at_most(
        2, [this] { return screen(); }, scaled_raster_difference));

    window_->x().tap({"Alt_L", "Return"});
    ASSERT_TRUE(becomes_full_screen(false));
    EXPECT_TRUE(moves_on_by_at_most(
        2, [this] { return window_->screenshot(); }, raster_difference));
}
