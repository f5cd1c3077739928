#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/window/mapgen_window.h"

namespace mapgen {

using namespace std::chrono_literals;

// SDL cannot make a 32-bit window on an 8-bit X screen: the program must
// not run on with no window, it says why and ends.
TEST(WindowFailsTest, SaysUnableToOpenTheWindowAndExits100) {
    XvfbServer eight_bits(8);
    // SDL's failed window leaves 360 bytes inside libSDL2 unfreed at exit.
    ChildProcess program = start_mapgen_ending_in_sdl(eight_bits.display_name());
    const std::optional<ChildProcess::Exit> exit = program.wait_for_exit(5s);
    ASSERT_TRUE(exit) << "still running after 5 s";
    EXPECT_TRUE(exit->exited() && exit->exit_code() == 100) << exit->describe();
    const std::string& said = program.captured_stderr();
    EXPECT_TRUE(said.starts_with("Unable to open the window: ")) << said;
    EXPECT_GT(said.size(), std::string("Unable to open the window: \n").size()) << "no reason";
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "not one line: " << said;
}

}  // namespace mapgen
