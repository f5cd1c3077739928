#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/window_fixture.h"

using namespace std::chrono_literals;

struct Chord {
    const char* name;
    std::vector<const char*> keys;
};

class PauseTest : public WindowTest, public ::testing::WithParamInterface<Chord> {};

// The chord is itself a key press: the wait ends and the program is held
// before the next picture; the next key lets that picture appear.
TEST_P(PauseTest, HoldsBeforeTheNextPictureUntilAnotherKey) {
    start_at_first_picture();
    ASSERT_TRUE(shows_within(expected()));
    window_->x().tap(GetParam().keys);
    // Ctrl alone is a key press too: if it was read apart from the chord, the
    // next picture came first and the hold falls after it.
    std::this_thread::sleep_for(150ms);
    ASSERT_TRUE(pictures_until_shown(1));
    EXPECT_TRUE(keeps_showing(expected(), 500ms));
    window_->x().tap({"a"});
    EXPECT_TRUE(shows_within(next_expected()));
    EXPECT_TRUE(keeps_showing(expected(), 300ms)) << "the key that ended the hold ran two cycles";
}

INSTANTIATE_TEST_SUITE_P(Chords, PauseTest,
                         ::testing::Values(Chord{"Pause", {"Pause"}},
                                           Chord{"CtrlNumLock", {"Control_L", "Num_Lock"}}),
                         [](const ::testing::TestParamInfo<Chord>& info) {
                             return std::string(info.param.name);
                         });
