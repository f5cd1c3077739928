#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "raster/raster.h"
#include "tests/window/mapgen_window.h"

namespace mapgen {
namespace {

using namespace std::chrono_literals;

// The X server gone under the window, or under the full screen: one line of
// the program's own and the status of every display failure, not Xlib's
// two lines and 1.
class DisplayLostTest : public ::testing::TestWithParam<bool> {};

TEST_P(DisplayLostTest, SaysSoInOneLineAndExits100) {
    const bool full_screen = GetParam();
    XvfbServer server;
    if (full_screen) server.start_window_manager();
    ChildProcess program = start_mapgen_ending_in_sdl(server.display_name());
    {
        // Closed before the server goes, as this client would be lost too.
        XClient client(server.display_name());
        std::optional<WindowId> window =
            client.find_window(program.pid(), MapgenWindow::CAPTION, MapgenWindow::WINDOW_LIMIT);
        ASSERT_TRUE(window) << program.captured_stderr();
        if (full_screen) {
            client.key_down("Alt_L");
            client.tap({"Return"});
            client.key_up("Alt_L");
            const auto deadline = std::chrono::steady_clock::now() + 3s;
            while (std::chrono::steady_clock::now() < deadline &&
                   client.window_size(*window) !=
                       XClient::Size{XvfbServer::SCREEN_WIDTH, XvfbServer::SCREEN_HEIGHT}) {
                std::this_thread::sleep_for(20ms);
                window = client.find_window(program.pid(), MapgenWindow::CAPTION,
                                            MapgenWindow::WINDOW_LIMIT);
                ASSERT_TRUE(window);
            }
            ASSERT_TRUE(client.has_window_state(*window, "_NET_WM_STATE_FULLSCREEN"));
        }
    }
    server.crash();
    const std::optional<ChildProcess::Exit> exit = program.wait_for_exit(5s);
    ASSERT_TRUE(exit) << "still running 5 s after the display went";
    EXPECT_TRUE(exit->exited() && exit->exit_code() == 100) << exit->describe();
    const std::string& said = program.captured_stderr();
    EXPECT_TRUE(said.starts_with("Lost the display '" + server.display_name() + "': ")) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "not one line: " << said;
}

INSTANTIATE_TEST_SUITE_P(WindowAndFullScreen, DisplayLostTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FullScreen" : "Window"; });

}  // namespace
}  // namespace mapgen
