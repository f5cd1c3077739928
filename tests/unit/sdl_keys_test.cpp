#include "sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace mapgen {
namespace {

struct SdlKeyCase {
    SDLKey sym;
    Key key;
    bool repeats;
};

void PrintTo(const SdlKeyCase& c, std::ostream* os) {
    *os << SDL_GetKeyName(c.sym) << (c.repeats ? ", repeats" : ", no repeat");
}

// SDL's name of the key in camel case: "right shift" as RightShift.
std::string sym_name(const testing::TestParamInfo<SdlKeyCase>& info) {
    std::string name;
    bool word_start = true;
    for (const char* c = SDL_GetKeyName(info.param.sym); *c != '\0'; ++c) {
        const auto letter = static_cast<unsigned char>(*c);
        if (!std::isalnum(letter)) {
            word_start = true;
            continue;
        }
        name += static_cast<char>(word_start ? std::toupper(letter) : letter);
        word_start = false;
    }
    return name;
}

class SdlKeyCases : public testing::TestWithParam<SdlKeyCase> {};

TEST_P(SdlKeyCases, NameTheKeyAndWhetherItRepeats) {
    const SdlKeyCase& c = GetParam();
    EXPECT_EQ(key_of(c.sym), c.key) << c.sym;
    EXPECT_EQ(repeats(c.sym), c.repeats) << c.sym;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyCases,
    testing::Values(
        SdlKeyCase{SDLK_PAUSE, Key::PAUSE, false}, SdlKeyCase{SDLK_BREAK, Key::BREAK, false},
        SdlKeyCase{SDLK_NUMLOCK, Key::NUM_LOCK, false},
        SdlKeyCase{SDLK_CAPSLOCK, Key::OTHER, false},
        SdlKeyCase{SDLK_SCROLLOCK, Key::SCROLL_LOCK, false},
        SdlKeyCase{SDLK_RSHIFT, Key::OTHER, false}, SdlKeyCase{SDLK_LSHIFT, Key::OTHER, false},
        SdlKeyCase{SDLK_RCTRL, Key::OTHER, false}, SdlKeyCase{SDLK_LCTRL, Key::OTHER, false},
        SdlKeyCase{SDLK_RALT, Key::OTHER, false}, SdlKeyCase{SDLK_LALT, Key::OTHER, false},
        SdlKeyCase{SDLK_RMETA, Key::OTHER, false}, SdlKeyCase{SDLK_LSUPER, Key::OTHER, false},
        SdlKeyCase{SDLK_MODE, Key::OTHER, false}, SdlKeyCase{SDLK_COMPOSE, Key::OTHER, false},
        // Just outside the modifier and lock keys.
        SdlKeyCase{SDLK_UP, Key::OTHER, true}, SdlKeyCase{SDLK_F15, Key::OTHER, true},
        SdlKeyCase{SDLK_HELP, Key::OTHER, true}, SdlKeyCase{SDLK_RETURN, Key::RETURN, true},
        SdlKeyCase{SDLK_KP_ENTER, Key::RETURN, true}, SdlKeyCase{SDLK_ESCAPE, Key::OTHER, true},
        SdlKeyCase{SDLK_a, Key::OTHER, true}, SdlKeyCase{SDLK_SPACE, Key::OTHER, true}),
    sym_name);

}  // namespace
}  // namespace mapgen
