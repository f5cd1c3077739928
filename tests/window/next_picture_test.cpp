#include <gtest/gtest.h>

#include "tests/window/window_fixture.h"

// A key alone, modifiers and locks included, starts the next picture.
class NextPictureTest : public WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NextPictureTest, KeyShowsTheNextPictureOfTheSequence) {
    start_at_first_picture();
    ASSERT_TRUE(shows_within(expected()));
    window_->x().tap({GetParam()});
    EXPECT_TRUE(shows_within(next_expected()));
}

INSTANTIATE_TEST_SUITE_P(Keys, NextPictureTest,
                         ::testing::Values("a", "Shift_L", "Control_R", "Caps_Lock"), key_name);
