#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/window/picture_match.h"
#include "tests/window/window_fixture.h"

namespace mapgen {

// The program picks the 640x480 mode; sdl12-compat stretches it over the
// 1024x768 desktop.
class FullScreenTest : public WindowTest {
  protected:
    static constexpr auto SWITCH_LIMIT = std::chrono::seconds(3);

    // Whether the program's window (perhaps a new one) is now full screen,
    // or now a window; its size when neither.
    ::testing::AssertionResult is_full_screen(bool full) {
        const WindowId window = window_->find_window_again();
        const XClient::Size size = window_->x().window_size(window);
        const bool covers =
            size == XClient::Size{XvfbServer::SCREEN_WIDTH, XvfbServer::SCREEN_HEIGHT} ||
            window_->x().has_window_state(window, "_NET_WM_STATE_FULLSCREEN");
        const bool windowed = size == XClient::Size{SCREEN_WIDTH, SCREEN_HEIGHT} &&
                              !window_->x().has_window_state(window, "_NET_WM_STATE_FULLSCREEN");
        if (full ? covers : windowed) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "window is " << size.width << "x" << size.height;
    }

    // Waits until the window is full screen or not.
    ::testing::AssertionResult becomes_full_screen(bool full) {
        const auto deadline = std::chrono::steady_clock::now() + SWITCH_LIMIT;
        for (;;) {
            ::testing::AssertionResult now = is_full_screen(full);
            if (now || std::chrono::steady_clock::now() >= deadline) return now;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    RgbPicture screen() { return window_->x().screenshot(window_->x().root()); }
};

}  // namespace mapgen
