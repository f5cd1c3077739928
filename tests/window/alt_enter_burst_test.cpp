#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/window/full_screen_fixture.h"

namespace mapgen {
namespace {

using namespace std::chrono_literals;

// Presses typed in one burst, as a tool types them, come within a
// millisecond or two of each other: SDL 2 takes such a release and press
// for a key held, yet each is a press of its own and a step.
TEST_F(FullScreenTest, EachAltEnterOfABurstIsAStep) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture(MapgenWindow::WindowManager::OPENBOX));
    ASSERT_TRUE(shows_within(expected()));
    const auto burst = [this](int presses) {
        for (int i = 0; i < presses; ++i) window_->x().tap({"Alt_L", "Return"});
    };

    burst(2);
    // Time for a switch there and back to settle, were it made.
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(is_full_screen(false)) << "two presses left the window in full screen";

    burst(3);
    EXPECT_TRUE(becomes_full_screen(true)) << "three presses did not end in full screen";
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(is_full_screen(true));
}

}  // namespace
}  // namespace mapgen
