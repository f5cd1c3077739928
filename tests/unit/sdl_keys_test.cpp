/*
 * Checks how SDL key symbols are translated to the program's own keys and which of them repeat
 * when held. One table row per symbol feeds a single parameterised test, which asks key_of and
 * repeats about the same symbol independently, so a wrong name and a wrong repeat flag are
 * reported separately.
 */
#include "sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace mapgen {
namespace {

struct SdlKeyCase {
    SDLKey sym;
    const char* name;  // SDLK_ spelt out: the Windows unit tests run without SDL.dll
    Key key;
    bool repeats;
};

void PrintTo(const SdlKeyCase& c, std::ostream* os) {
    *os << "SDLK_" << c.name << (c.repeats ? ", repeats" : ", no repeat");
}

class SdlKeyCases : public testing::TestWithParam<SdlKeyCase> {};

TEST_P(SdlKeyCases, NameTheKeyAndWhetherItRepeats) {
    const SdlKeyCase& c = GetParam();
    EXPECT_EQ(key_of(c.sym), c.key) << c.sym;
    EXPECT_EQ(repeats(c.sym), c.repeats) << c.sym;
}

// Pastes the symbol onto SDLK_ and also turns it into a string, so the constant and the printed
// name cannot drift apart. KEY_CASE(a, OTHER, true) gives SDLK_a, "a", Key::OTHER and true.
#define KEY_CASE(sym, key, repeats)         \
    SdlKeyCase {                            \
        SDLK_##sym, #sym, Key::key, repeats \
    }

// Having no key of its own does not decide repeating: CAPSLOCK and UP are both OTHER, yet only UP
// repeats. RETURN and KP_ENTER share one key.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyCases,
    testing::Values(KEY_CASE(PAUSE, PAUSE, false), KEY_CASE(BREAK, BREAK, false),
                    KEY_CASE(NUMLOCK, NUM_LOCK, false), KEY_CASE(CAPSLOCK, OTHER, false),
                    KEY_CASE(SCROLLOCK, SCROLL_LOCK, false), KEY_CASE(RSHIFT, OTHER, false),
                    KEY_CASE(LSHIFT, OTHER, false), KEY_CASE(RCTRL, OTHER, false),
                    KEY_CASE(LCTRL, OTHER, false), KEY_CASE(RALT, OTHER, false),
                    KEY_CASE(LALT, OTHER, false), KEY_CASE(RMETA, OTHER, false),
                    KEY_CASE(LSUPER, OTHER, false), KEY_CASE(MODE, OTHER, false),
                    KEY_CASE(COMPOSE, OTHER, false),
                    // Just outside the modifier and lock keys.
                    KEY_CASE(UP, OTHER, true), KEY_CASE(F15, OTHER, true),
                    KEY_CASE(HELP, OTHER, true), KEY_CASE(RETURN, RETURN, true),
                    KEY_CASE(KP_ENTER, RETURN, true), KEY_CASE(ESCAPE, OTHER, true),
                    KEY_CASE(a, OTHER, true), KEY_CASE(SPACE, OTHER, true)),
    [](const testing::TestParamInfo<SdlKeyCase>& info) { return std::string(info.param.name); });

#undef KEY_CASE

}  // namespace
}  // namespace mapgen
