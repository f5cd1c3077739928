/*
 * Checks which action a key press leads to, given the key and whether Ctrl and Alt are held. Each
 * table row passes one KeyPress to key_actions and compares the three resulting flags one by one,
 * so a failure shows which flag is wrong.
 */
#include "window/key_actions.h"

#include <gtest/gtest.h>

namespace mapgen {

namespace {

struct KeyCase {
    // Also the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    KeyPress press;
    KeyActions actions;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// case.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// Members not named keep their defaults, so each constant also demands that the other actions stay
// off.
constexpr KeyActions SUSPEND{.suspend = true};
constexpr KeyActions PLAIN{};
constexpr KeyActions QUIT{.quit = true};
constexpr KeyActions FULL_SCREEN{.toggle_full_screen = true};

class KeyActionCases : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyActionCases, DecideWhatThePressDoes) {
    const KeyCase& c = GetParam();
    const KeyActions got = key_actions(c.press);
    EXPECT_EQ(got.suspend, c.actions.suspend);
    EXPECT_EQ(got.quit, c.actions.quit);
    EXPECT_EQ(got.toggle_full_screen, c.actions.toggle_full_screen);
}

// Ctrl changes the meaning of Pause from suspend to quit, whereas Alt leaves it alone. Return
// needs Alt, and Ctrl beside it makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyActionCases,
    testing::Values(KeyCase{"Pause", {Key::PAUSE}, SUSPEND},
                    KeyCase{"AltPause", {Key::PAUSE, false, true}, SUSPEND},
                    KeyCase{"CtrlPause", {Key::PAUSE, true}, QUIT},
                    KeyCase{"Break", {Key::BREAK}, QUIT},
                    KeyCase{"CtrlBreak", {Key::BREAK, true}, QUIT},
                    KeyCase{"CtrlNumLock", {Key::NUM_LOCK, true}, SUSPEND},
                    KeyCase{"CtrlScrollLock", {Key::SCROLL_LOCK, true}, QUIT},
                    KeyCase{"NumLockAlone", {Key::NUM_LOCK}, PLAIN},
                    KeyCase{"ScrollLockAlone", {Key::SCROLL_LOCK}, PLAIN},
                    KeyCase{"AltNumLock", {Key::NUM_LOCK, false, true}, PLAIN},
                    KeyCase{"AltReturn", {Key::RETURN, false, true}, FULL_SCREEN},
                    KeyCase{"CtrlAltReturn", {Key::RETURN, true, true}, FULL_SCREEN},
                    KeyCase{"ReturnAlone", {Key::RETURN}, PLAIN},
                    KeyCase{"CtrlReturn", {Key::RETURN, true}, PLAIN},
                    KeyCase{"OtherKey", {Key::OTHER}, PLAIN},
                    KeyCase{"CtrlOtherKey", {Key::OTHER, true}, PLAIN},
                    KeyCase{"AltOtherKey", {Key::OTHER, false, true}, PLAIN}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

}  // namespace

}  // namespace mapgen
