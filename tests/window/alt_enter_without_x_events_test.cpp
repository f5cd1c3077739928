#include <gtest/gtest.h>

#include "tests/window/full_screen_fixture.h"

namespace mapgen {
namespace {

// With sdl12-compat's hint SDL12COMPAT_ALLOW_SYSWM off no X event reaches
// the program, which then takes Alt+Enter from SDL's key events.
TEST_F(FullScreenTest, AltEnterSwitchesWithoutTheXEvents) {
    ASSERT_NO_FATAL_FAILURE(start_at_first_picture(MapgenWindow::WindowManager::OPENBOX,
                                                   {{"SDL12COMPAT_ALLOW_SYSWM", "0"}}));
    ASSERT_TRUE(shows_within(expected()));
    window_->x().tap({"Alt_L", "Return"});
    EXPECT_TRUE(becomes_full_screen(true)) << "Alt+Enter did not switch to full screen";
    window_->x().tap({"Alt_L", "Return"});
    EXPECT_TRUE(becomes_full_screen(false)) << "Alt+Enter did not switch back";
}

}  // namespace
}  // namespace mapgen
