#include <gtest/gtest.h>

#include <chrono>

#include "tests/window/window_fixture.h"

namespace mapgen {

using namespace std::chrono_literals;

// The window shows the run's pictures pixel for pixel. A key alone,
// modifiers and locks included, starts the next picture, and a tap starts
// only that one: nothing repeats once the key is up.
class NextPictureTest : public WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NextPictureTest, TappedKeyShowsExactlyTheNextPictureOfTheSequence) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture());
    ASSERT_TRUE(shows_within(expected()));
    window_->x().tap({GetParam()});
    EXPECT_TRUE(shows_within(next_expected()));
    EXPECT_TRUE(keeps_showing(expected(), 1000ms)) << "a picture more, past the repeat delay";
}

INSTANTIATE_TEST_SUITE_P(Keys, NextPictureTest,
                         ::testing::Values("space", "a", "Shift_L", "Control_R", "Caps_Lock"),
                         key_name);

}  // namespace mapgen
