/*
 * Clicks buttons 1 to 3 at different places in the window, checks that the picture stays as it
 * was, then taps a key to show that input still reaches the program.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/window/window_fixture.h"

namespace mapgen {

using namespace std::chrono_literals;

TEST_F(WindowTest, PointerMotionAndClicksLeaveThePictureAlone) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture());
    ASSERT_TRUE(shows_within(expected()));
    for (unsigned int button = 1; button <= 3; ++button) {
        window_->x().click_at(window_->window(), 100 * static_cast<int>(button), 200, button);
    }
    EXPECT_TRUE(keeps_showing(expected(), 600ms));
    window_->x().tap({"a"});
    EXPECT_TRUE(shows_within(next_expected())) << "keys stopped working after the clicks";
}

}  // namespace mapgen
