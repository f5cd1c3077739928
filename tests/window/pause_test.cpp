#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "tests/window/window_fixture.h"

namespace mapgen {

using namespace std::chrono_literals;

struct Chord {
    const char* name;
    const char* modifier;  // or nullptr
    const char* key;
};

void PrintTo(const Chord& chord, std::ostream* out) {
    *out << chord.name;
}

class PauseTest : public WindowTest, public ::testing::WithParamInterface<Chord> {};

// The chord is itself a key press: the wait ends and the program is held
// before the next picture; the next key lets that picture appear. A
// modifier alone is a key press too, so it goes down first and on its own.
TEST_P(PauseTest, HoldsBeforeTheNextPictureUntilAnotherKey) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture());
    ASSERT_TRUE(shows_within(expected()));
    const Chord& chord = GetParam();
    if (chord.modifier != nullptr) {
        window_->x().key_down(chord.modifier);
        ASSERT_TRUE(shows_within(next_expected()));
    }
    window_->x().tap({chord.key});
    if (chord.modifier != nullptr) window_->x().key_up(chord.modifier);
    EXPECT_TRUE(keeps_showing(expected(), 500ms));
    window_->x().tap({"a"});
    EXPECT_TRUE(shows_within(next_expected()));
    EXPECT_TRUE(keeps_showing(expected(), 300ms)) << "the key that ended the hold ran two cycles";
}

INSTANTIATE_TEST_SUITE_P(Chords, PauseTest,
                         ::testing::Values(Chord{"Pause", nullptr, "Pause"},
                                           Chord{"CtrlNumLock", "Control_L", "Num_Lock"}),
                         [](const ::testing::TestParamInfo<Chord>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace mapgen
